/*
 * Takes the player through one scout order: pick a map, pay for a type, fill the bait slots, send.
 * The choices wait in members until go writes them as one text entry into the profile's
 * huntSearch, which scoutStart reads back the next time the menu opens. Money leaves the profile
 * when the type is chosen but baits only when the scout is sent, and paid_ links the two steps.
 * The slides and the handover of results run as routines, so they go on after the call that
 * started them has returned.
 */
#include "game/hub/scoutUI.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ProfileDefaults.h"
#include "game/data/SkillCode.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/RefusalShake.h"
#include "game/hub/ScoutSearch.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/services/LanguageManger.h"
#include "game/services/progressionManager.h"

#include <algorithm>

namespace tf {
namespace {
constexpr int kTypeSignal = 16;   // the progress signal of a scout type
constexpr int kLockCaption = 35;  // the tutorial text over a locked type
constexpr int kScouting = 3;      // the home screen's notice while a scout is being sent
constexpr float kShakeTime = 1;
constexpr float kSlide = 4;  // units a type panel moves each frame of a slide, under the bait stage
constexpr float kSlideTime = 0.5f;
constexpr float kPanelY = -67;  // where the type panels rest
const Color kWhite{1, 1, 1, 1}, kGrey{0.5f, 0.5f, 0.5f, 1};
}  // namespace

void scoutUI::reflect(Reflector& r) {
  r.field("home", home);
  r.field("mapButtones", mapButtones);
  r.field("locks", locks);
  r.field("baitImages", baitImages);
  r.field("baitsPanel", baitsPanel);
  r.field("baitsOwnedCOunt", baitsOwnedCOunt);
  r.field("baits", baits);
  r.field("moneyAMount", moneyAMount);
  r.field("moneyEffect", moneyEffect);
  r.field("baitStage", baitStage);
  r.cue("choose", &scoutUI::choose);
  r.cue("chooseScoutType", &scoutUI::chooseScoutType);
  r.cue("panelAppear", &scoutUI::panelAppear);
  r.cue("setBaits", &scoutUI::setBaits);
  r.cue("panelDiappear", &scoutUI::panelDiappear);
  r.cue("go", &scoutUI::go);
}

PlayerState* scoutUI::player() const { return home && home->manager ? home->manager->getPlayer() : nullptr; }

// Returns a reference into the profile's own map, so writing through it spends the player's money.
// Callers must first check that the player and materialowned exist; a missing money entry is
// created as 0.
int& scoutUI::money() const { return (*player()->materialowned)[ProfileDefaults::kMoneyKey]; }

void scoutUI::showMoney() {
  if (moneyAMount) moneyAMount->setText(std::to_string(money()));
}

GameObject* scoutUI::typePanel(int type) const {
  // A type of 0 or less wraps to a huge index and fails the size test below, so one comparison
  // covers both ends.
  const std::size_t i = static_cast<std::size_t>(type - 1);
  return i < locks.size() && locks[i] ? locks[i]->parent() : nullptr;
}

void scoutUI::drawLock(std::size_t lock, std::size_t entries, std::size_t requirement, int baseSkill) {
  const PlayerState& local = *player();
  if (lock >= locks.size() || !locks[lock]) return;
  // Strictly more than `entries` is needed: with 6, the lock opens at the seventh skill entry.
  if (local.skillsOwned.size() > entries) {
    locks[lock]->setActive(false);
    return;
  }
  GameObject* caption = locks[lock]->child(1);
  const LanguageManger* tables = home->manager->LanguageManger.get();
  const progressionManager* progression = home->manager->progression();
  if (!caption || !tables || !progression) return;
  const std::vector<int>& need = progression->baseSkillRequirement;
  // The caption is set afresh before the count is added, so opening the menu again does not pile
  // up count lines.
  tables->setTutorialText(*caption, kLockCaption);
  if (Text* t = caption->getComponent<Text>())
    t->setText(t->text() + "\n" + std::to_string(SkillCode::levelsBesides(local.skillsOwned, baseSkill)) + "/" +
               (requirement < need.size() ? std::to_string(need[requirement]) : "-"));
}

void scoutUI::scoutStart() {
  PlayerState* local = player();
  if (!local || !local->materialowned) return;
  // The home screen's sprites serve only when the scene gave this menu none.
  if (baits.empty()) baits = home->baits;
  showMoney();
  if (!local->skillsOwned.empty() && !locks.empty() && locks[0]) locks[0]->setActive(false);
  drawLock(1, 6, 0, 20);
  drawLock(2, 12, 1, 30);
  std::vector<ScoutSearch> finished;
  std::vector<std::size_t> done;
  for (std::size_t i = 0; i < local->huntSearch.size(); ++i) {
    const std::optional<ScoutSearch> s =
        local->huntSearch[i] ? ScoutSearch::parse(*local->huntSearch[i]) : std::nullopt;
    // An entry that is empty or cannot be parsed is passed over and stays in the profile.
    if (!s) continue;
    if (!s->finished()) {
      // A type whose scout is still out has its panel hidden.
      if (GameObject* panel = typePanel(s->scoutType())) panel->setActive(false);
      continue;
    }
    finished.push_back(*s);
    done.push_back(i);
  }
  if (finished.empty()) return;
  // The finished searches are copies and are resolved here, before the routine waits, so the
  // erasing below cannot affect them.
  startRoutine(scoutResultOut(ScoutSearch::resolveAll(finished, engine().assets(), engine().random())));
  // Erases from the back so the remaining indexes stay right. With done = {1, 3}, entry 3 goes
  // first and then 1; the other way round, old entry 3 would already have moved to 2.
  for (std::size_t k = done.size(); k-- > 0;)
    local->huntSearch.erase(local->huntSearch.begin() + static_cast<std::ptrdiff_t>(done[k]));
}

// Holds the results until no menu is in transit. It also stops waiting if the home screen is gone,
// and then shows nothing.
Routine scoutUI::scoutResultOut(std::vector<int> foundHunt) {
  co_await until([this] { return !home || home->menus().intrasit == 0; });
  if (home) home->seeScoutFoundHunts(std::move(foundHunt));
}

void scoutUI::choose(int index) {
  mapChoose = index;
  for (const Ref<Button>& b : mapButtones) {
    if (!b) continue;
    b->setNormalColor(kWhite);
    b->setHighlightedColor(kWhite);
  }
  const std::size_t i = static_cast<std::size_t>(index - 1);
  if (i < mapButtones.size() && mapButtones[i]) mapButtones[i]->setNormalColor(kGrey);
  EventSystem::of(engine()).clearSelection();
}

// Every refusal comes before the payment, so a refused tap costs nothing. The progress signal is
// set and the old bait pictures are hidden even when the tap is refused.
void scoutUI::chooseScoutType(int index) {
  progressionManager::shared(engine()).buttonClicked = kTypeSignal;
  for (const Ref<Image>& image : baitImages)
    if (image) image->gameObject().setActive(false);
  const std::size_t t = static_cast<std::size_t>(index - 1);
  if (t >= kCost.size() || !player() || !player()->materialowned) return;
  if (t < locks.size() && locks[t] && locks[t]->activeSelf()) return;
  bool& errorsound = HomeScreenUi::shared(engine()).errorsound;
  if (mapChoose < 1) {
    errorsound = true;
    std::vector<Ref<Transform>> maps;
    for (const Ref<Button>& b : mapButtones)
      if (b) maps.push_back(&b->transform());
    shake(std::move(maps), kShakeTime);
    return;
  }
  // Exact money is enough: type 2 costs 500, so 499 is refused and 500 goes through, leaving 0.
  if (money() < kCost[t]) {
    errorsound = true;
    if (moneyAMount && moneyAMount->gameObject().parent())
      shake({&moneyAMount->gameObject().parent()->transform()}, kShakeTime);
    return;
  }
  money() -= kCost[t];
  showMoney();
  if (moneyEffect && typePanel(index)) {
    moneyEffect->transform().setPosition(typePanel(index)->transform().position());
    moneyEffect->play();
  }
  scoutType = index;
  // Lets go send one scout. The notice set below stays until go resets it to -1.
  paid_ = true;
  startRoutine(showBaitGo(index));
  home->menus().noticeMode = kScouting;
}

Routine scoutUI::showBaitGo(int index) {
  (void)index;
  if (baitStage) baitStage->setActive(true);
  // The length is set by time and the step by frame, so the distance depends on the frame rate: 30
  // frames move the panels 120 units. panelBackUp corrects for this at its end.
  for (float t = 0; t < kSlideTime; t += engine().time().deltaTime()) {
    for (int type = 1; type <= 3; ++type)
      if (GameObject* panel = typePanel(type))
        panel->transform().setLocalPosition(panel->transform().localPosition() + Vec3{0, -kSlide, 0});
    co_await nextFrame();
  }
}

// Slots are subtracted because baitOwned is not reduced until the scout is sent. Owning 2 of a
// bait with one in a slot leaves 1. The lookup uses find, so asking about an unowned bait adds no
// entry.
int scoutUI::available(int bait) const {
  const PlayerState& local = *player();
  int owned = 0;
  if (local.baitOwned)
    if (auto it = local.baitOwned->find(bait); it != local.baitOwned->end()) owned = it->second;
  return owned - static_cast<int>(std::count(baitsAdded.begin(), baitsAdded.end(), bait));
}

// `index` is the slot to fill, 0 to 2. It is kept in baitInPlace, which setBaits needs, so this
// must run first.
void scoutUI::panelAppear(int index) {
  if (!player() || index < 0 || index > 2) return;
  for (std::size_t k = 0; k < baitsOwnedCOunt.size(); ++k)
    if (baitsOwnedCOunt[k]) baitsOwnedCOunt[k]->setText(std::to_string(available(static_cast<int>(k))));
  baitInPlace = index;
  if (baitsPanel) baitsPanel->setActive(true);
}

void scoutUI::setBaits(int index) {
  if (!player() || baitInPlace < 0 || baitInPlace > 2) return;
  const std::size_t slot = static_cast<std::size_t>(baitInPlace);
  Image* image = slot < baitImages.size() ? baitImages[slot].get() : nullptr;
  // With one of a bait owned and already in slot 0, choosing it for slot 1 gives 1 - 1 = 0, and
  // slot 1 is emptied instead.
  if (available(index) <= 0) {
    if (image) image->gameObject().setActive(false);
    baitsAdded[slot] = -1;
    return;
  }
  if (image) {
    if (index >= 0 && static_cast<std::size_t>(index) < baits.size())
      image->setSprite(baits[static_cast<std::size_t>(index)]);
    image->gameObject().setActive(true);
  }
  baitsAdded[slot] = index;
}

void scoutUI::panelDiappear() {
  if (baitsPanel) baitsPanel->setActive(false);
}

void scoutUI::go() {
  PlayerState* local = player();
  if (!local || !home) return;
  if (paid_ && scoutType >= 1 && scoutType <= 3 && mapChoose >= 1) {
    // Cleared at once, so a second tap neither queues another scout nor takes more baits.
    paid_ = false;
    home->menus().noticeMode = -1;
    startRoutine(panelBackUp(scoutType - 1));
    std::vector<int> used;
    for (int b : baitsAdded) {
      if (b < 0) continue;
      used.push_back(b);
      // Takes one bait per filled slot, so the same bait in two slots costs two.
      if (local->baitOwned) --(*local->baitOwned)[b];
    }
    local->huntSearch.push_back(ScoutSearch::text(scoutType, mapChoose, used));
  }
  // The slots are emptied even when nothing was sent, so no bait carries over to the next order.
  baitsAdded = {-1, -1, -1};
}

Routine scoutUI::panelBackUp(int index) {
  if (baitStage) baitStage->setActive(false);
  // `index` counts from 0 while typePanel counts from 1. The sent type's panel is hidden as
  // scoutStart would hide it, but still slides with the others to keep its place.
  if (GameObject* sent = typePanel(index + 1)) sent->setActive(false);
  for (float t = 0; t < kSlideTime; t += engine().time().deltaTime()) {
    for (int type = 1; type <= 3; ++type)
      if (GameObject* panel = typePanel(type))
        panel->transform().setLocalPosition(panel->transform().localPosition() + Vec3{0, kSlide, 0});
    co_await nextFrame();
  }
  // The slides down and up may take different numbers of frames; 30 down and 29 up would leave the
  // panels 4 units low. Setting the resting height keeps such differences from adding up.
  for (int type = 1; type <= 3; ++type) {
    if (GameObject* panel = typePanel(type)) {
      const Vec3 p = panel->transform().localPosition();
      panel->transform().setLocalPosition({p.x, kPanelY, p.z});
    }
  }
}

void scoutUI::shake(std::vector<Ref<Transform>> toShake, float time) {
  startRoutine(RefusalShake::shake(engine(), std::move(toShake), time));
}

}  // namespace tf
