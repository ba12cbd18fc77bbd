/*
 * Follows one hunt from setHuntInfo to its payout. Each reported kill adds to the money and drops
 * and raises the matching slot counters; the kill that completes the last open slot clears the
 * shared gameInProgess flag and declares the win. failedHunt tests and clears the same flag, so
 * whichever outcome comes first shuts out the other. A won hunt is paid through pay(), reached
 * both from setMode(0) and from settle(), with won_ and paid_ keeping it to a single payment.
 * setHuntInfo has to run before each hunt, since it resets counters, rewards and these flags.
 */
#include "game/huntflow/IngameMenu.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/StoryHuntProgress.h"
#include "game/huntflow/RewardReveal.h"
#include "game/huntflow/UiManager.h"
#include "game/monsters/EnemyController.h"
#include "game/player/PlayerState.h"
#include "game/services/LanguageManger.h"
#include "game/services/progressionManager.h"

#include <string>

namespace tf {
namespace {
void show(const Ref<Transform>& t, bool on) {
  if (t) t->gameObject().setActive(on);
}

// A missing holder, or one without a Text, is skipped, so callers can pass the result of child()
// unchecked.
void setText(GameObject* holder, const std::string& s) {
  if (holder)
    if (auto* text = holder->getComponent<Text>()) text->setText(s);
}
}  // namespace

IngameMenu::IngameMenu() = default;
IngameMenu::~IngameMenu() = default;

void IngameMenu::reflect(Reflector& r) {
  r.field("quit", quit);
  r.field("resume", resume);
  r.field("home", home);
  r.field("successPanel", successPanel);
  r.field("failedPanel", failedPanel);
  r.field("revivePanel", revivePanel);
  r.field("materialImage", materialImage);
  r.field("monsterDisplay", monsterDisplay);
  r.field("moneyDisplay", moneyDisplay);
  r.field("title", title);
  r.field("manger", manger);
  r.cue("failedHunt", &IngameMenu::failedHunt);
  r.cue("turnOffRevive", &IngameMenu::turnOffRevive);
  r.cue("setMode", &IngameMenu::setMode);
}

// Gives null for a slot beyond the list or without an image; callers test their own picture for
// null first, so such a slot never counts as a match.
IngameMenu::Picture IngameMenu::slotPicture(std::size_t slot) const {
  return slot < monsterDisplay.size() && monsterDisplay[slot] ? monsterDisplay[slot]->sprite() : nullptr;
}

void IngameMenu::setSlotText(std::size_t slot, const std::string& text) {
  if (slot < monsterDisplay.size() && monsterDisplay[slot]) setText(monsterDisplay[slot]->gameObject().child(0), text);
}

void IngameMenu::setHuntInfo(const std::array<int, 3>& mtoHunt, const std::array<int, 3>& numToHunt,
                             const std::array<Picture, 3>& displays) {
  materialGained.clear();
  moneyReward = 0;
  // Without this reset, paid_ from the previous hunt would block the payment of this one.
  won_ = paid_ = leaving_ = false;
  setMode(1);
  monsterToHunt = mtoHunt;
  monsterNumnbers = numToHunt;
  for (std::size_t i = 0; i < 3; ++i) {
    monsterNumnberHunted[i] = 0;
    Image* picture = i < monsterDisplay.size() ? monsterDisplay[i].get() : nullptr;
    if (!picture) continue;
    // The picture of an unused slot is hidden here, and the kill count and win check skip the slot
    // by the same -1.
    if (monsterToHunt[i] == -1) {
      picture->gameObject().setActive(false);
      continue;
    }
    picture->setSprite(displays[i]);
    picture->gameObject().setActive(true);
    setSlotText(i, "0/" + std::to_string(monsterNumnbers[i]));
  }
}

// Kills are matched by sprite identity, not by a monster number: the reported picture must be the
// very object the slot shows. The loop doesn't stop at a match, so two slots with the same picture
// both count the kill. Counters aren't capped; with 2 needed, a third kill reads "3/2".
void IngameMenu::monsterHuntered(const Picture& monster, const std::vector<int>& materialGain, int money) {
  moneyReward += money;
  materialGained.insert(materialGained.end(), materialGain.begin(), materialGain.end());
  // Stays true only if no used slot is short of its number. The check covers all slots, including
  // those this kill didn't touch.
  bool allDone = true;
  for (std::size_t i = 0; i < 3; ++i) {
    if (monsterToHunt[i] == -1) continue;
    if (monster && slotPicture(i) == monster) {
      ++monsterNumnberHunted[i];
      setSlotText(i, std::to_string(monsterNumnberHunted[i]) + "/" + std::to_string(monsterNumnbers[i]));
    }
    if (monsterNumnberHunted[i] < monsterNumnbers[i]) allDone = false;
  }
  // A reference, so that clearing it below changes the shared flag. Once it is false, later kills
  // still add drops and counts but can't declare a second win.
  bool& inProgress = EnemyController::shared(engine()).gameInProgess;
  if (!allDone || !inProgress) return;
  if (manger) manger->playsound(4);
  inProgress = false;
  won_ = true;
  show(successPanel, true);
  // Also a reference: a nonzero value marks a story hunt. It is set to 0 only after advance() has
  // used it, so one win moves the tutorial state on once.
  int& storyHunt = progressionManager::shared(engine()).tribueHuntIndex;
  if (storyHunt != 0) {
    if (PlayerState* player = manger ? manger->getPlayer() : nullptr)
      player->tutorialState = StoryHuntProgress::advance(player->tutorialState, storyHunt);
    storyHunt = 0;
  }
  // settle() has already run and found nothing won; without this second call, a win that lands
  // during the way home would go unpaid.
  if (leaving_) settle();
}

bool IngameMenu::checkIfHuntered(const Picture& monster) const {
  if (!monster) return false;
  for (std::size_t i = 0; i < 3; ++i)
    if (monsterToHunt[i] != -1 && slotPicture(i) == monster) return true;
  return false;
}

// Leaves won_ false, so pay() refuses the rewards of a lost hunt.
void IngameMenu::failedHunt() {
  bool& inProgress = EnemyController::shared(engine()).gameInProgess;
  if (!inProgress) return;
  if (manger) manger->playsound(3);
  inProgress = false;
  show(failedPanel, true);
}

void IngameMenu::turnOffRevive() { show(revivePanel, false); }

void IngameMenu::showRevive(const std::string& text) {
  if (!revivePanel) return;
  setText(revivePanel->gameObject().child(0), text);
  show(revivePanel, true);
}

void IngameMenu::showButtons(bool pauseMenu) {
  if (quit) quit->gameObject().setActive(pauseMenu);
  if (resume) resume->gameObject().setActive(pauseMenu);
  if (home) home->gameObject().setActive(!pauseMenu);
}

// With no language chosen yet, the title keeps the text it has.
void IngameMenu::showTitle(int mode) {
  const tf::LanguageManger* language = manger ? manger->LanguageManger.get() : nullptr;
  if (title && language && !language->languge.empty()) title->setText(language->getMenuTitle(mode));
}

// Mode 1 is the pause menu with quit and resume; modes 2 and 0 offer home instead. Mode 0 also
// hides the targets and pays and lays out the rewards. Any other value changes nothing.
void IngameMenu::setMode(int mode) {
  if (mode >= 0 && mode <= 2) showTitle(mode);
  switch (mode) {
    case 1:
      showButtons(true);
      show(moneyDisplay, false);
      return;
    case 2:
      showButtons(false);
      show(moneyDisplay, false);
      return;
    case 0:
      for (const Ref<Image>& picture : monsterDisplay)
        if (picture) picture->gameObject().setActive(false);
      showButtons(false);
      payRewards();
      return;
    default: return;
  }
}

// Turns the flat list of drops into two parallel lists, in the order each material first dropped:
// drops 4, 7, 4 give indices 4, 7 and counts 2, 1. It appends, so callers pass empty vectors.
void IngameMenu::tally(std::vector<int>& indices, std::vector<int>& counts) const {
  for (int m : materialGained) {
    std::size_t k = 0;
    while (k < indices.size() && indices[k] != m) ++k;
    if (k == indices.size()) {
      indices.push_back(m);
      counts.push_back(0);
    }
    ++counts[k];
  }
}

bool IngameMenu::pay() {
  if (!won_ || paid_) return false;
  paid_ = true;
  std::vector<int> indices, counts;
  tally(indices, counts);
  if (PlayerState* player = manger ? manger->getPlayer() : nullptr)
    player->addMaterialOwned(indices, counts, moneyReward);
  return true;
}

void IngameMenu::settle() {
  // Set before paying, so that a win declared after this point knows it has to settle itself.
  leaving_ = true;
  // False means not won or paid before; in both cases there is nothing new to save.
  if (!pay()) return;
  if (PlayerState* player = manger ? manger->getPlayer() : nullptr) player->SaveState();
}

void IngameMenu::payRewards() {
  const bool paidNow = pay();
  std::vector<int> indices, counts;
  // Tallied again apart from pay(), because the screen shows the rewards even when the way home
  // has already paid them.
  tally(indices, counts);
  PlayerState* player = manger ? manger->getPlayer() : nullptr;
  std::vector<Ref<GameObject>> shown;
  if (materialImage) {
    // The template's own position is the first cell of the grid; the other tiles are offset from
    // it.
    const Vec3 origin = materialImage->root().transform().localPosition();
    for (std::size_t i = 0; i < indices.size(); ++i) {
      GameObject& tile = materialImage->instantiate(scene(), &gameObject());
      shown.emplace_back(&tile);
      // Five tiles to a row: tile 7 lands in column 2, row 1, which is 37.8 to the right and 13.2
      // down.
      const float column = static_cast<float>(i % 5), row = static_cast<float>(i / 5);
      tile.transform().setLocalPosition(origin + Vec3{column * 18.9f, -row * 13.2f, 0});
      // A negative index becomes a huge unsigned one, so the range test below gives the tile no
      // sprite instead of reading outside the list.
      const auto material = static_cast<std::size_t>(indices[i]);
      if (auto* image = tile.getComponent<Image>())
        image->setSprite(manger && material < manger->materials.size() ? manger->materials[material] : nullptr);
      setText(tile.child(1), std::to_string(counts[i]));
      if (manger) setText(tile.child(2), manger->materialName(material));
    }
  }
  if (moneyDisplay) {
    setText(moneyDisplay->gameObject().child(0), std::to_string(moneyReward));
    show(moneyDisplay, true);
    // Added after the tiles, which makes the money the last entry handed to the reveal.
    shown.emplace_back(&moneyDisplay->gameObject());
  }
  if (auto* reveal = getComponent<RewardReveal>()) reveal->reveal(std::move(shown));
  // A client keeps its rewards at once and leaves the host's game to host one of its own; on
  // the way home they were paid and saved already, and the way home leaves the game.
  if (paidNow && player && !player->isServer()) {
    // The save comes before the disconnect starts, so the profile is written with the rewards
    // already in it.
    player->SaveState();
    if (manger) manger->startRoutine(manger->disconnectRoutine());
  }
}

}  // namespace tf
