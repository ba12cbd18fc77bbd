#include "app/launch/HubScreenshot.h"

#include "app/hunt/HuntLaunch.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/NullInputSource.h"
#include "engine/log/Log.h"
#include "engine/platform/OffscreenRun.h"
#include "game/data/ProfileDefaults.h"
#include "game/data/ProfileFile.h"
#include "game/hub/HomeScreenUi.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/scene/GameScene.h"

#include <unistd.h>
#include <cstdio>
#include <system_error>

namespace tf::app {
namespace {

int fail(const std::string& why) {
  std::fprintf(stderr, "trailfang: %s\n", why.c_str());
  return 1;
}

// A folder of its own holding a copy of the profile, gone with it.
struct ProfileCopy {
  std::filesystem::path folder;
  ~ProfileCopy() {
    std::error_code ec;
    if (!folder.empty()) std::filesystem::remove_all(folder, ec);
  }

  // The profile of `source` (the data folder when empty) copied byte for byte, its language
  // replaced when asked; a new profile when there is none.
  bool make(Engine& engine, const std::filesystem::path& source, std::optional<int> language, std::string& error) {
    auto& settings = engine.slot<ProfileFile::Settings>();
    settings.folder = source;
    const auto from = ProfileFile::path(engine);
    folder = std::filesystem::temp_directory_path() / ("trailfang-picture-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      error = "no folder for the profile's copy: " + ec.message();
      return false;
    }
    settings.folder = folder;
    if (from && std::filesystem::exists(*from)) {
      std::filesystem::copy_file(*from, folder / ProfileFile::kFileName, ec);
      if (ec) {
        error = "the profile " + from->string() + " could not be copied: " + ec.message();
        return false;
      }
    }
    if (!language) return true;
    PlayerData data = ProfileFile::load(engine).value_or(ProfileDefaults::newProfile(engine.utcNow()));
    data.languageIndex = *language;
    if (!ProfileFile::save(engine, data)) {
      error = "the profile's copy could not be written";
      return false;
    }
    return true;
  }
};

}  // namespace

int HubScreenshot::run(const LaunchOptions& o) {
  GameSceneOptions so{o.assets, {}, 1, false, 0};
  Engine engine(GameScene::config(so));
  ProfileCopy copy;
  std::string error;
  if (!copy.make(engine, o.profileDir, o.language, error)) return fail(error);
  so.profileDir = copy.folder;
  // The hub lays itself out for the picture's screen from its first frame.
  Input::of(engine).setSource(std::make_shared<NullInputSource>(o.size));
  auto scene = GameScene::build(engine, so);
  if (!scene) return fail("the game's scene could not be built");
  if (!HuntLaunch::boot(engine, *scene)) return fail("the game did not reach the home hub");

  auto* home = dynamic_cast<HomeScreenUi*>(scene->ui->curtain().home.get());
  if (!home) return fail("the home hub has no HomeScreenUi");
  HubMenus& menus = home->menus();
  constexpr int kSlideFrames = 600;  // far longer than any slide
  auto still = [&] { return menus.intrasit == 0 && (menus.noticeMode == -1 || !o.menu); };
  if (o.menu) {
    // A first run opens the login menu by itself; the asked menu waits for that slide.
    if (!engine.runUntil(still, kSlideFrames)) return fail("the hub's menus did not come to rest");
    if (menus.MenuMode != *o.menu) menus.MenuAppear(*o.menu);
    if (menus.MenuMode != *o.menu) return fail("menu " + std::to_string(*o.menu) + " did not open");
  }
  const int frames = o.frames.value_or(kDefaultFrames);
  const auto ran = static_cast<int>(engine.time().frameCount());
  if (frames > ran + 2) engine.runFrames(frames - ran - 2);
  if (!engine.runUntil(still, kSlideFrames)) return fail("the menu did not finish sliding in");
  log::info("trailfang: the hub after {} frames, menu {}, language {}", engine.time().frameCount() + 2, menus.MenuMode,
            scene->ui->getPlayer()->languageindex);
  return OffscreenRun::screenshot(engine, o.size, 2, o.screenshot) ? 0 : 1;
}

}  // namespace tf::app
