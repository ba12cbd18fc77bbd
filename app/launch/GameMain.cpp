/*
 * Runs the game in a window, headless, or with the bot playing. The window and headless runs each
 * make an engine from the scene's configuration, set the account backend and then build the scene.
 * The window run falls back to the bot when there is no display or no window can be opened. The
 * result is a process exit code: 1 when the scene cannot be built or, headless, the hub is not
 * reached.
 */
#include "app/launch/GameMain.h"

#include "app/hunt/HuntLaunch.h"
#include "app/play/AutoplayMain.h"
#include "engine/core/Engine.h"
#include "engine/platform/PlatformLoop.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/services/AccountBackends.h"
#include "engine/services/HttpAccountBackend.h"
#include "game/hub/HomeScreenUi.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/scene/GameScene.h"

namespace tf::app {
namespace {
// Without --backend the game plays offline.
void useBackend(Engine& engine, const LaunchOptions& o) {
  // Both callers do this between making the engine and building the scene, so the backend is in
  // place when the scene is built.
  if (!o.backend.empty()) AccountBackends::install(engine, std::make_unique<HttpAccountBackend>(engine, o.backend));
}
}  // namespace

int GameMain::window(const LaunchOptions& o) {
  if (!SdlWindow::displayAvailable()) {
    std::fputs("trailfang: no display; the bot plays the game headless\n", stdout);
    // The options are const, so the time limit is set on a copy; the rest of them reach the bot
    // unchanged.
    LaunchOptions played = o;
    played.maxSeconds = kNoDisplaySeconds;
    return autoplay(played, stdout);
  }
  GameSceneOptions so{o.assets, o.profileDir, std::nullopt, true, 7777, "0.0.0.0"};
  Engine engine(GameScene::config(so));
  useBackend(engine, o);
  if (!GameScene::build(engine, so)) return 1;
  PlatformSettings settings;
  settings.window = {"Trailfang", static_cast<int>(o.size.x), static_cast<int>(o.size.y), o.vsync};
  settings.frames = o.frames.value_or(0);
  // Opening can fail even though a display was found, hence the second fallback.
  auto loop = PlatformLoop::open(engine, settings);
  if (!loop) {
    std::fputs("trailfang: no window could be opened; the bot plays the game headless\n", stdout);
    LaunchOptions played = o;
    played.maxSeconds = kNoDisplaySeconds;
    return autoplay(played, stdout);
  }
  loop->run();
  return 0;
}

int GameMain::autoplay(const LaunchOptions& o, std::FILE* out) {
  // The options are passed by position, so their order here must match what the bot's run expects.
  return AutoplayMain::run(
      {o.assets, o.profileDir, o.dump, o.seed, o.maxSeconds, o.lobby, o.lobbyPort, o.backend, o.account, o.advert},
      out);
}

int GameMain::headless(const LaunchOptions& o, std::FILE* out) {
  GameSceneOptions so{o.assets, o.profileDir, std::nullopt, true, 0};
  Engine engine(GameScene::config(so));
  useBackend(engine, o);
  auto scene = GameScene::build(engine, so);
  if (!scene) return 1;
  // This count covers the whole run, and the boot may use up all of it.
  const int frames = o.frames.value_or(kHeadlessFrames);
  if (!HuntLaunch::boot(engine, *scene, frames)) {
    std::fprintf(out, "trailfang: the game did not reach the home hub in %d frames\n", frames);
    return 1;
  }
  const PlayerState& player = *scene->ui->getPlayer();
  // Null when the home object is of another type; the menu is then reported as -1.
  auto* home = dynamic_cast<HomeScreenUi*>(scene->ui->curtain().home.get());
  std::fprintf(out, "trailfang: home hub up after %.2f s: player \"%s\", language %d, menu %d open\n",
               engine.time().frameTime(), player.playerName.value_or("").c_str(), player.languageindex,
               home ? home->menus().MenuMode : -1);
  // Frames spent booting count towards the total: of 600 asked with 250 used, 350 more are run,
  // and none when the boot took them all.
  const auto ran = static_cast<int>(engine.time().frameCount());
  if (frames > ran) engine.runFrames(frames - ran);
  std::fprintf(out, "trailfang: done after %.2f s of game time\n", engine.time().frameTime());
  return 0;
}

}  // namespace tf::app
