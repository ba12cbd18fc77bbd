/*
 * Steps a headless engine frame by frame through one hunt and gathers the outcome into a result
 * that can be written as JSON. The run picks one source of fingers, boots to the home hub, starts
 * the hunt and waits for it to be under way before its clock begins. From then on it only reads
 * the scene after each frame: dead monsters, the result panels and, on request, a hash of the
 * state. Once a result shows, it keeps stepping so that the hunter can be taken home, then quits
 * the game and reads the profile back.
 */
#include "app/hunt/HuntRunner.h"

#include "app/hunt/HunterBot.h"
#include "app/hunt/InputRecorder.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputTimeline.h"
#include "engine/input/NullInputSource.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/log/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/data/PlayerData.h"
#include "game/data/ProfileFile.h"
#include "game/huntflow/IngameMenu.h"
#include "game/huntflow/UiManager.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnemyState.h"
#include "game/player/PlayerState.h"
#include "game/scene/GameScene.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstring>

namespace tf::app {
namespace {

// The portrait's asset path ends in its roster index.
int portraitIndex(const EnemyState& m) {
  if (!m.enemy) return -1;
  // A name ending in "/12" gives 12, and a name without a slash is tried whole. The empty check is
  // needed because an empty tail has no non-digit either and atoi would turn it into 0, a valid
  // index.
  const std::string& name = m.enemy->name();
  const auto slash = name.find_last_of('/');
  const std::string tail = slash == std::string::npos ? name : name.substr(slash + 1);
  if (tail.empty() || tail.find_first_not_of("0123456789") != std::string::npos) return -1;
  return std::atoi(tail.c_str());
}

bool shown(const Ref<Transform>& t) { return t && t->gameObject().activeInHierarchy(); }

// FNV-1a over the raw bytes, so the order of the add calls matters and floats must match bit for
// bit, not just nearly.
struct Fnv {
  std::uint64_t h = 1469598103934665603ull;
  void add(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  void add(float f) { add(&f, sizeof f); }
  void add(int i) { add(&i, sizeof i); }
};

// What a replay has to reproduce: the hunter, its vitals, and every monster in child order.
std::uint64_t stateHash(const GameScene& scene) {
  Fnv f;
  if (PlayerState* p = scene.ui->getPlayer()) {
    const Vec3 at = p->transform().position();
    f.add(at.x);
    f.add(at.y);
    f.add(p->vitals().HP);
  }
  GameObject& root = scene.enemies->gameObject();
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    const Vec3 at = root.child(i)->transform().position();
    f.add(at.x);
    f.add(at.y);
    if (auto* m = root.child(i)->getComponent<EnemyState>()) f.add(m->remainHp.get());
  }
  return f.h;
}

}  // namespace

std::string HuntRunResult::toJson() const {
  // JSON keys are strings, so the integer keys are converted. Starting from an explicit object
  // makes an empty map print as {} and not null.
  auto keyed = [](const std::map<int, int>& m) {
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [k, v] : m) j[std::to_string(k)] = v;
    return j;
  };
  nlohmann::json j;
  j["result"] = result;
  j["seconds"] = seconds;
  j["kills"] = keyed(kills);
  j["materialsGained"] = keyed(materialsGained);
  j["moneyGained"] = moneyGained;
  j["materialOwned"] = keyed(materialOwned);
  j["wentHome"] = wentHome;
  if (!hashes.empty()) j["hashes"] = hashes;
  if (!error.empty()) j["error"] = error;
  return j.dump(1) + "\n";
}

// An early return leaves `result` at "timeout", so callers must look at `error` to tell a hunt
// that never ran from one that ran out of time.
HuntRunResult HuntRunner::run(const HuntRunOptions& o) {
  HuntRunResult r;
  GameSceneOptions so{o.assets, o.profileDir, o.seed, false, 0};
  Engine engine(GameScene::config(so));
  auto scene = GameScene::build(engine, so);
  if (!scene) {
    r.error = "the game's scene could not be built";
    return r;
  }
  std::shared_ptr<HunterBot> bot;
  // The bot wins over a script when both are given.
  if (o.autoplay) {
    bot = std::make_shared<HunterBot>(engine, *scene->ui);
    Input::of(engine).setSource(bot);
  } else if (o.script) {
    auto timeline = InputTimeline::readFile(*o.script);
    if (!timeline) {
      r.error = "the input timeline " + o.script->string() + " could not be read";
      return r;
    }
    Input::of(engine).setSource(
        std::make_shared<ScriptedInputSource>(std::make_shared<InputTimeline>(std::move(*timeline))));
  } else {
    Input::of(engine).setSource(std::make_shared<NullInputSource>());
  }

  std::optional<InputRecorder> recorder;
  if (o.record) recorder.emplace(engine);
  // Writes the recording on every way out from here on, early returns included. Declared after the
  // engine and the recorder, it is destroyed before them, while both still exist.
  struct WriteAtEnd {
    std::optional<InputRecorder>& r;
    const std::optional<std::filesystem::path>& file;
    ~WriteAtEnd() {
      if (r && file) r->write(*file);
    }
  } writeAtEnd{recorder, o.record};

  if (!HuntLaunch::boot(engine, *scene)) {
    r.error = "the game did not reach the home hub";
    return r;
  }
  if (!HuntLaunch::start(engine, *scene, o.hunt, r.error)) return r;

  UiManager& ui = *scene->ui;
  auto& flags = UiManager::shared(engine);
  auto running = [&] {
    return flags.sceneState == "Game" && ui.curtain().loadLeft && !ui.curtain().loadLeft->gameObject().activeSelf() &&
           EnemyController::shared(engine).gameInProgess;
  };
  if (!engine.runUntil(running, 60 * 60)) {
    r.error = "the hunt did not begin";
    return r;
  }
  // Taken after the wait, so booting and loading count neither toward `seconds` nor toward
  // `maxSeconds`.
  const double begin = engine.time().frameTime();
  std::vector<Ref<EnemyState>> counted;  // handles, so that a new monster in a freed place counts
  IngameMenu& menu = *ui.ingGameMenu;
  std::optional<double> endedAt;
  long frame = 0;
  while (true) {
    engine.frame();
    ++frame;
    const double now = engine.time().frameTime();
    GameObject& root = scene->enemies->gameObject();
    // A dead monster may stay in the scene for many frames, so each is counted once, through
    // `counted`. The scan goes on after the result shows, so late deaths still count.
    for (std::size_t i = 0; i < root.childCount(); ++i) {
      auto* m = root.child(i)->getComponent<EnemyState>();
      if (!m || !m->die) continue;
      bool seen = false;
      for (const Ref<EnemyState>& c : counted) seen = seen || c == m;
      if (seen) continue;
      counted.emplace_back(m);
      const int p = portraitIndex(*m);
      if (p >= 0) ++r.kills[p];
    }
    if (!endedAt) {
      // With hashEvery 30, frames 30, 60 and so on are hashed. The frame on which the result
      // appears is still included, later ones are not.
      if (o.hashEvery > 0 && frame % o.hashEvery == 0) r.hashes.push_back(stateHash(*scene));
      if (shown(menu.successPanel)) r.result = "won";
      if (shown(menu.failedPanel)) r.result = "failed";
      if (r.result != "timeout") endedAt = now;
      // Checked after the panels, so a result that shows on the very frame that passes the limit
      // is kept.
      if (now - begin > o.maxSeconds) break;
    } else {
      if (flags.sceneState == "Home" && !ui.curtain().loadLeft->gameObject().activeSelf()) {
        r.wentHome = true;
        break;
      }
      // A bot or script may still press the home control, so it gets 40 seconds; without fingers 8
      // are enough.
      if (now - *endedAt > (o.autoplay || o.script ? 40.0 : 8.0)) break;  // nobody took the hunter home
    }
  }
  r.seconds = (endedAt ? *endedAt : engine.time().frameTime()) - begin;
  // The list holds one entry per piece: 5, 5, 7 becomes two of 5 and one of 7.
  for (int m : menu.materialGained) ++r.materialsGained[m];
  r.moneyGained = menu.moneyReward;
  // Quitting saves the profile, as closing the game does.
  engine.scene().sendApplicationQuit();
  // Has to follow the quit message, or the load would miss what that saves. If it fails,
  // materialOwned stays empty.
  if (auto data = ProfileFile::load(engine); data && data->materialOwned) r.materialOwned = *data->materialOwned;
  return r;
}

}  // namespace tf::app
