#include "app/play/AutoplayMain.h"

#include "app/play/GameBot.h"
#include "app/play/PlayRecord.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/LogCapture.h"
#include "engine/net/NetworkManager.h"
#include "engine/scene/Scene.h"
#include "engine/services/AccountBackends.h"
#include "engine/services/HttpAccountBackend.h"
#include "game/data/ProfileFile.h"
#include "game/hub/CorvaneDiscovery.h"
#include "game/scene/GameScene.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace tf::app {

int AutoplayMain::run(const AutoplayOptions& o, std::FILE* trace) {
  log::LogCapture logged;                  // the errors the game logs while the bot plays
  log::setMinimumLevel(log::Level::Warn);  // the trace is what the bot did; warnings and errors still show
  // The house advert, by which the shop's promotions are taken, once the server's time can
  // renew them; asked for, it is on offline too, as in a window.
  GameSceneOptions so{o.assets, o.profileDir, o.seed, o.advert || !o.backend.empty(), 0};
  Engine engine(GameScene::config(so));
  HttpAccountBackend* service = nullptr;
  if (!o.backend.empty()) {
    auto http = std::make_unique<HttpAccountBackend>(engine, o.backend);
    service = http.get();
    AccountBackends::install(engine, std::move(http));
  }
  auto scene = GameScene::build(engine, so);
  if (!scene) return 1;
  PlayRecord record(trace);
  // A bot's lobby is found on this machine only.
  if (auto* discovery = scene->network->getComponent<CorvaneDiscovery>()) {
    discovery->settings().broadcastAddress = "127.255.255.255";
    discovery->settings().loopbackAddress = "";
    if (o.lobbyPort) discovery->settings().port = static_cast<std::uint16_t>(*o.lobbyPort);
  }
  auto bot = std::make_shared<GameBot>(engine, *scene->ui, record, o.seed, o.lobby, o.account);
  Input::of(engine).setSource(bot);
  record.note(0, "the bot plays for " + std::to_string(static_cast<int>(o.maxSeconds)) + " s of game time, seed " +
                     std::to_string(o.seed));
  while (engine.time().frameTime() < o.maxSeconds) {
    engine.frame();
    // The service answers in its own time: while a call is out, the game keeps to the clock as
    // a phone waiting on it would, instead of racing through the wait in game time.
    if (service && service->waiting()) std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  const double played = engine.time().frameTime();
  bot->watch().finish(played);
  // Quitting saves the profile, as closing the game does.
  engine.scene().sendApplicationQuit();
  const PlayerData end = ProfileFile::load(engine).value_or(PlayerData{});
  int errors = 0;
  for (const log::Entry& e : logged.entries()) errors += e.level == log::Level::Error;
  record.note(played, std::to_string(record.hunts().size()) + " hunts started, " + std::to_string(record.huntsWon()) +
                          " won, " + std::to_string(record.crafts().size()) + " crafts, " + std::to_string(errors) +
                          " errors logged");
  if (!o.dump.empty()) {
    std::ofstream out(o.dump, std::ios::binary);
    out << record.toJson(end, played, errors);
    if (!out) {
      std::fprintf(stderr, "trailfang: could not write %s\n", o.dump.string().c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace tf::app
