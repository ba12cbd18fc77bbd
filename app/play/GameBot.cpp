#include "app/play/GameBot.h"

#include "app/play/BoardTask.h"
#include "app/play/BookTask.h"
#include "app/play/CraftTask.h"
#include "app/play/EquipmentTask.h"
#include "app/play/HuntStartTask.h"
#include "app/play/LobbyTask.h"
#include "app/play/LoginTask.h"
#include "app/play/ScoutTask.h"
#include "app/play/ShopTask.h"
#include "app/play/SkillTask.h"
#include "app/play/StoryTask.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/data/ProfileDefaults.h"
#include "game/hub/HomeScreenUi.h"
#include "game/huntflow/IngameMenu.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"

#include <fmt/core.h>

namespace tf::app {
namespace {

constexpr double kAfterPress = 1.2;  // a slide or a tile's change has settled by then
constexpr double kLookAgain = 0.1;
constexpr double kIdleVisit = 30;     // with every task done, the hub is looked over again
constexpr double kGiveUpAfter = 600;  // game seconds in one hunt: a big monster with starter gear takes long

}  // namespace

GameBot::GameBot(Engine& engine, UiManager& ui, PlayRecord& record, std::uint64_t seed, BotLobby lobby,
                 std::optional<BotAccount> account)
    : engine_(engine), view_(engine, ui), record_(record), hunter_(engine, ui), watch_(engine, ui, record) {
  // In the order a player goes round the hub: the first run's page, the story's message, the
  // board, crafting, dress in the best, then go hunting.
  tasks_.push_back(std::make_unique<LoginTask>(seed, std::move(account)));
  tasks_.push_back(std::make_unique<StoryTask>());
  tasks_.push_back(std::make_unique<BoardTask>());
  tasks_.push_back(std::make_unique<CraftTask>());
  tasks_.push_back(std::make_unique<ShopTask>());
  tasks_.push_back(std::make_unique<SkillTask>());
  tasks_.push_back(std::make_unique<ScoutTask>());
  tasks_.push_back(std::make_unique<BookTask>());
  tasks_.push_back(std::make_unique<EquipmentTask>());
  // In a lobby the host puts its hunt there and starts it with the others; a client follows.
  if (lobby != BotLobby::Join) tasks_.push_back(std::make_unique<HuntStartTask>(seed, lobby == BotLobby::Host));
  if (lobby != BotLobby::None) tasks_.push_back(std::make_unique<LobbyTask>(lobby == BotLobby::Host));
}

void GameBot::poll(double now, std::vector<TouchEvent>& out) {
  watch_.update(engine_.time().frameTime());
  if (HomeScreenUi* home = view_.home())
    atHome(now, *home);
  else if (watch_.inHunt()) {
    hunter_.poll(now, out);
    giveUp(now);
  }
  fingers_.deliver(now, out);
}

void GameBot::giveUp(double now) {
  if (watch_.ended() || watch_.secondsIn(engine_.time().frameTime()) < kGiveUpAfter || fingers_.busy() || now < nextAt_)
    return;
  UiManager& ui = view_.ui();
  GameObject* hud = ui.curtain().gamePlayUI.get();
  if (!hud) return;
  BotContext c{view_, fingers_, keyboard_, record_, goal_, now, engine_.time().frameTime()};
  IngameMenu* menu = ui.ingGameMenu.get();
  Button* quit = menu && menu->quit ? view_.buttonCalling(menu->quit->gameObject(), "loadHomeScreen") : nullptr;
  if (quit || c.press(view_.buttonCalling(*hud, "pauseToggle", 1))) {
    if (quit) {
      c.note("the hunt has gone on too long: quit");
      c.press(quit);
    }
    nextAt_ = now + kAfterPress;
  }
}

void GameBot::followGoal(BotContext& c, const HomeScreenUi& home) {
  const PlayerState* p = view_.player();
  if (!p) return;
  const std::string before = goal_.describe();
  goal_.update(engine_.assets(), home, *p);
  if (goal_.describe() != before && goal_.any()) c.note("goal: " + goal_.describe());
}

void GameBot::atHome(double now, HomeScreenUi& home) {
  BotContext c{view_, fingers_, keyboard_, record_, goal_, now, engine_.time().frameTime()};
  if (visit_ != &home) {
    visit_ = &home;
    current_ = 0;
    nextAt_ = now + kAfterPress;  // the hub's own start (a first-run menu) settles first
    const PlayerState* p = view_.player();
    int money = 0;
    if (p && p->materialowned)
      if (auto it = p->materialowned->find(ProfileDefaults::kMoneyKey); it != p->materialowned->end())
        money = it->second;
    c.note(fmt::format("home hub: player \"{}\", armour {}, bow {}, money {}, story {}",
                       p ? p->playerName.value_or("") : "", p ? p->equipedArmor : -1, p ? p->equipedWeapon : -1, money,
                       p ? p->tutorialState : 0));
    for (auto& t : tasks_) t->begin(c);
  }
  if (fingers_.busy() || keyboard_.busy() || now < nextAt_ || !view_.still()) return;
  followGoal(c, home);
  while (current_ < tasks_.size()) {
    switch (tasks_[current_]->step(c)) {
      case HubTask::Step::Pressed: nextAt_ = now + kAfterPress; return;
      case HubTask::Step::Waiting: nextAt_ = now + kLookAgain; return;
      case HubTask::Step::Done: ++current_; break;
    }
  }
  // Every task is done for now; after a while the hub is looked over again from the start.
  current_ = 0;
  nextAt_ = now + kIdleVisit;
  for (auto& t : tasks_) t->begin(c);
}

}  // namespace tf::app
