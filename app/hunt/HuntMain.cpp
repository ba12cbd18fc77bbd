/*
 * Turns a command line with --hunt into one of three runs and an exit code. HuntArgs::parse checks
 * the text, then run() checks the hunt, the script and the record file before any game is built. A
 * headless run without a screenshot goes to HuntRunner; a screenshot run lets the bot play
 * offscreen and takes a picture; otherwise a window opens and an end-of-frame hook starts the hunt
 * once the hub is ready. The hook shares local flags and the error text with run(), which reads
 * that text after the loop for its exit code.
 */
#include "app/hunt/HuntMain.h"

#include "app/hunt/ArgumentText.h"
#include "app/hunt/HuntLaunch.h"
#include "app/hunt/HuntRunner.h"
#include "app/hunt/HunterBot.h"
#include "app/hunt/InputRecorder.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/log/Log.h"
#include "engine/platform/OffscreenRun.h"
#include "engine/platform/PlatformLoop.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/huntflow/IngameMenu.h"
#include "game/huntflow/UiManager.h"
#include "game/monsters/EnemyController.h"
#include "game/monsters/EnemyState.h"
#include "game/monsters/MonsterBehaviour.h"
#include "game/scene/GameScene.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace tf::app {
namespace {

bool writeFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// Half way through an attack of a mid-size, big or legendary monster, when its hazard is out:
// the moment a contact sheet shows.
bool bigMonsterMidAttack(Engine& engine, std::string& seen) {
  for (EnemyState* m : engine.scene().findObjectsOfType<EnemyState>()) {
    if (!m->getComponent<MonsterBehaviour>() || m->die) continue;
    auto* animator = m->gameObject().getComponentInChildren<Animator>();
    if (!animator) continue;
    const std::string& pose = animator->currentStateName();
    // The name must contain "Attack" but neither contain "End" nor finish in "Up", so a pose
    // called "AttackEnd" never counts, however far it has played.
    if (pose.find("Attack") != std::string::npos && pose.find("End") == std::string::npos && !pose.ends_with("Up") &&
        animator->normalizedTime() >= 0.55f) {
      seen = m->gameObject().name() + " " + pose;
      return true;
    }
  }
  return false;
}

// Gives the exit code 2 that refusals share, so callers can write "return fail(...)".
int fail(const std::string& why) {
  std::fprintf(stderr, "trailfang: %s\n", why.c_str());
  return 2;
}

// A file that can be written, tried before the hunt rather than after it; one that was not there
// before is not left behind.
bool writable(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const bool existed = std::filesystem::exists(file, ec);
  bool ok = false;
  {
    // Append mode creates a missing file but leaves the contents of an existing one alone. The
    // inner block closes the probe before the file may be removed.
    std::ofstream probe(file, std::ios::binary | std::ios::app);
    ok = static_cast<bool>(probe);
  }
  if (!ok) {
    error = "cannot write " + file.string() + ": " + std::strerror(errno);
    return false;
  }
  if (!existed) std::filesystem::remove(file, ec);
  return true;
}

}  // namespace

// Looks for the exact word at any position after the program name, without checking the other
// arguments.
bool HuntMain::wanted(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--hunt") == 0) return true;
  return false;
}

std::optional<HuntArgs> HuntArgs::parse(int argc, char** argv, std::filesystem::path defaultAssets,
                                        std::string& error) {
  HuntArgs a;
  a.assets = std::move(defaultAssets);
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    // Steps over the value only when there is one. The pointer was taken before the step, so it
    // still names the right argument afterwards.
    auto need = [&]() -> const char* {
      if (!value)
        error = refusal(arg, "", value);
      else
        ++i;
      return value;
    };
    // Also serves a missing value: refusal() sees the null pointer and says that the option needs
    // one, whatever is passed as wants. Returning nullopt lets a branch refuse in a single
    // statement.
    auto refuse = [&](const std::string& wants) {
      error = refusal(arg, wants, value);
      return std::nullopt;
    };
    // clang-format off
    if (arg == "--headless") a.headless = true;
    else if (arg == "--autoplay") a.autoplay = true;
    else if (arg == "--no-vsync") a.vsync = false;
    else if (arg == "--hunt") { if (!need()) return std::nullopt; a.hunt = value; }
    else if (arg == "--seed") { if (!need() || !parseNumber(value, a.seed)) return refuse("a whole number"); a.seeded = true; }
    else if (arg == "--max-seconds") { if (!need() || !parseNumber(value, a.maxSeconds) || a.maxSeconds <= 0) return refuse("a positive number of seconds"); }
    else if (arg == "--frames") { if (!need() || !parseNumber(value, a.frames) || a.frames <= 0) return refuse("a positive number"); a.framesGiven = true; }
    else if (arg == "--hash-every") { if (!need() || !parseNumber(value, a.hashEvery) || a.hashEvery < 0) return refuse("a whole number"); }
    else if (arg == "--profile-dir") { if (!need()) return std::nullopt; a.profileDir = value; }
    else if (arg == "--dump") { if (!need()) return std::nullopt; a.dump = value; }
    else if (arg == "--record") { if (!need()) return std::nullopt; a.record = value; }
    else if (arg == "--script") { if (!need()) return std::nullopt; a.script = value; }
    else if (arg == "--screenshot") { if (!need()) return std::nullopt; a.screenshot = value; }
    else if (arg == "--mid-attack") a.midAttack = true;
    else if (arg == "--assets") { if (!need()) return std::nullopt; a.assets = value; }
    else if (arg == "--size") { if (!parseSize(arg, value, a.width, a.height, error)) return std::nullopt; ++i; }
    else {
      error = "unknown argument " + arg;
      return std::nullopt;
    }
    // clang-format on
  }
  // Checked after the loop, so it is the last --hunt given that counts.
  if (!HuntChoice::parse(a.hunt)) {
    error = "--hunt wants MAP:HUNT (map 1-8, hunt 1 or more), not \"" + a.hunt + "\"";
    return std::nullopt;
  }
  return a;
}

// The order is the point here: parse, check the hunt, read the script, try the record file, and
// only then choose how to run.
int HuntMain::run(int argc, char** argv, const std::filesystem::path& defaultAssets) {
  std::string error;
  const auto parsed = HuntArgs::parse(argc, argv, defaultAssets, error);
  if (!parsed) return fail(error);
  const HuntArgs& a = *parsed;
  // Dereferenced without a test because HuntArgs::parse has already refused any text that
  // HuntChoice cannot read.
  const HuntChoice choice = *HuntChoice::parse(a.hunt);
  // Everything that can be refused is refused before a game, its network host or its advert
  // service starts.
  if (!HuntLaunch::playable(a.assets, choice, error)) return fail(error);
  std::shared_ptr<const InputTimeline> script;
  if (!a.script.empty()) {
    auto timeline = InputTimeline::readFile(a.script);
    if (!timeline) return fail("the input timeline " + a.script.string() + " could not be read");
    // Shared and const, so the input source created later in the hook can hold the same timeline
    // without a copy.
    script = std::make_shared<InputTimeline>(std::move(*timeline));
  }
  if (!a.record.empty() && !writable(a.record, error)) return fail(error);

  // With a screenshot asked for, --headless does not lead here; the offscreen branch below handles
  // it.
  if (a.headless && a.screenshot.empty()) {
    HuntRunOptions o;
    o.assets = a.assets;
    o.hunt = choice;
    o.autoplay = a.autoplay;
    // An empty path leaves the option unset instead of passing on an empty file name.
    if (!a.script.empty()) o.script = a.script;
    if (!a.record.empty()) o.record = a.record;
    o.seed = a.seed;
    o.maxSeconds = a.maxSeconds;
    o.profileDir = a.profileDir;
    o.hashEvery = a.hashEvery;
    const HuntRunResult r = HuntRunner::run(o);
    if (!r.error.empty()) return fail(r.error);
    if (!a.dump.empty() && !writeFile(a.dump, r.toJson())) return fail("could not write " + a.dump.string());
    // The earlier probe removed the file if it had created it, so a record file that is new must
    // have come from the run itself.
    if (!a.record.empty() && !std::filesystem::exists(a.record)) return fail("could not write " + a.record.string());
    std::printf("trailfang: hunt %s %s after %.1f s\n", a.hunt.c_str(), r.result.c_str(), r.seconds);
    // The bot's hunts are judged by their dump; any other hunt says how it ended.
    if (a.autoplay || r.result == "won") return 0;
    // Any result other than "won" or "failed" ends with the timeout code.
    return r.result == "failed" ? kFailedExit : kTimeoutExit;
  }

  GameSceneOptions so{a.assets, a.profileDir, std::nullopt, true, a.screenshot.empty() ? 7777 : 0};
  // A screenshot run takes the seed even when none was given on the command line; a window run
  // takes it only with --seed.
  if (a.seeded || !a.screenshot.empty()) so.seed = a.seed;
  Engine engine(GameScene::config(so));
  auto scene = GameScene::build(engine, so);
  if (!scene) return fail("the game's scene could not be built");

  if (!a.screenshot.empty()) {
    // Offscreen: the bot plays until the hunt has been going for --frames frames.
    Input::of(engine).setSource(std::make_shared<HunterBot>(engine, *scene->ui));
    // The hub must be up first, because start() needs the home screen and its info panel.
    if (!HuntLaunch::boot(engine, *scene)) return fail("the game did not reach the home hub");
    if (!HuntLaunch::start(engine, *scene, choice, error)) return fail(error);
    // Waits for the game scene and the progress flag together, so that the frames below are
    // counted from the hunt's beginning. The limit is 60 * 60 = 3600 frames.
    const bool began = engine.runUntil(
        [&] { return UiManager::shared(engine).sceneState == "Game" && EnemyController::shared(engine).gameInProgess; },
        60 * 60);
    if (!began) return fail("the hunt did not begin");
    if (a.midAttack) {
      std::string seen;
      // Here --frames is a limit, not a length: the picture is taken at the first frame that fits,
      // and running out of frames is a failure.
      if (!engine.runUntil([&] { return bigMonsterMidAttack(engine, seen); }, a.frames))
        return fail("no big monster attacked within " + std::to_string(a.frames) + " frames");
      log::info("trailfang: the picture shows {}", seen);
    } else {
      engine.runFrames(a.frames);
    }
    // A picture that could not be made gives exit code 1, while refusals give 2.
    return OffscreenRun::screenshot(engine, {static_cast<float>(a.width), static_cast<float>(a.height)}, 2,
                                    a.screenshot)
               ? 0
               : 1;
  }

  if (!SdlWindow::displayAvailable()) return fail("no display; use --headless");
  PlatformSettings settings;
  settings.window = {"Trailfang", a.width, a.height, a.vsync};
  // Without --frames the platform's own setting stays in place.
  if (a.framesGiven) settings.frames = a.frames;
  auto loop = PlatformLoop::open(engine, settings);
  if (!loop) return fail("no window could be opened");
  std::optional<InputRecorder> recorder;
  if (!a.record.empty()) recorder.emplace(engine);
  // The hub comes up and the hunt starts inside the window's own frames; the bot or the script
  // takes over the fingers from the window once its loop runs.
  bool started = false, fingersTaken = false, began = false;
  std::optional<double> endedAt;
  // Runs after every frame and goes through three stages: take over the input once, wait for the
  // hub and start the hunt, then, with the bot playing, watch for the end. Its state lives in the
  // locals above, captured by reference.
  const int hook = engine.addHook(Engine::Phase::EndOfFrame, [&] {
    if (!fingersTaken) {
      // With both --autoplay and --script the bot wins and the script is not used.
      if (a.autoplay)
        Input::of(engine).setSource(std::make_shared<HunterBot>(engine, *scene->ui));
      else if (script)
        Input::of(engine).setSource(std::make_shared<ScriptedInputSource>(script));
      fingersTaken = true;
    }
    UiManager& ui = *scene->ui;
    if (started) {
      // The bot's hunt ends the run once its result has been on the screen a while.
      if (!a.autoplay) return;
      const double now = engine.time().unscaledTime();
      const bool inProgress = EnemyController::shared(engine).gameInProgess;
      began = began || inProgress;
      // The progress flag is also false before the hunt begins, so an end counts only after it has
      // been seen true. Once endedAt is set, the flag no longer matters and the countdown goes on.
      if (!began || (!endedAt && inProgress)) return;
      if (!endedAt) {
        endedAt = now;
        // The flag does not tell how the hunt ended; a visible success panel means won, and
        // anything else is printed as failed.
        const bool won = ui.ingGameMenu && ui.ingGameMenu->successPanel &&
                         ui.ingGameMenu->successPanel->gameObject().activeInHierarchy();
        std::printf("trailfang: hunt %s %s after %.1f s\n", a.hunt.c_str(), won ? "won" : "failed",
                    engine.time().frameTime());
        std::fflush(stdout);
      } else if (now - *endedAt > kResultShownSeconds) {
        // With an end noted at 100 s, this comes on the first frame later than 100 s plus
        // kResultShownSeconds.
        engine.quit();
      }
      return;
    }
    // As a person would: once the hub is up and its curtain has opened.
    if (!ui.getPlayer() || !ui.curtain().home || UiManager::shared(engine).isLoading || !ui.curtain().loadLeft ||
        ui.curtain().loadLeft->gameObject().activeSelf())
      return;
    // Set before the attempt, so a refused start is not tried again on the next frame.
    started = true;
    if (!HuntLaunch::start(engine, *scene, choice, error)) {
      std::fprintf(stderr, "trailfang: %s\n", error.c_str());
      engine.quit();
      return;
    }
    log::info("trailfang: hunt {} started", a.hunt);
  });
  loop->run();
  // The hook refers to locals that are destroyed before the engine, so it must not outlive them.
  engine.removeHook(hook);
  log::info("trailfang: the window closed after {:.1f} s of game time", engine.time().frameTime());
  if (recorder && !recorder->write(a.record)) return fail("could not write " + a.record.string());
  // Only a start refused inside the hook can have left text here, as every earlier error has
  // already returned.
  return error.empty() ? 0 : 2;
}

}  // namespace tf::app
