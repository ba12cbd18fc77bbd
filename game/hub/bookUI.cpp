/*
 * Shows book entries on a fixed pool of buttons. AppearInfo takes a category number from 0 to 4 or
 * a page number such as 42, and starts a routine per button that shrinks it, changes its contents
 * and grows it back, or hides it. A refilled button's ItemUi records a type and an index, from
 * which InfoUp opens another page or finds the texts for the information box. start must have
 * fetched the pictures and startLoad the texts before entries can show them. upInprogress turns
 * category taps away until the selection animation ends or a page opens.
 */
#include "game/hub/bookUI.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/Catalogue.h"
#include "game/data/TextParts.h"
#include "game/data/bookInfo.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/ItemUi.h"
#include "game/hub/uiHuntInfoPanel.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/services/LanguageManger.h"
#include "game/services/progressionManager.h"

#include <cmath>
#include <limits>

namespace tf {
namespace {
constexpr int kBookSignal = 19;  // the progress signal of the book's categories
// Both ends count: 18 - 3 + 1 gives 16 picture slots.
constexpr std::size_t kFirstSlot = 3, kLastSlot = 18;
// The effect category's three sub-page buttons, and the monster category's six.
constexpr std::size_t kTierButtons = 18, kStarButtons = 21, kAfterStars = 27;
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kSmooth = 0.05f, kSelectSmooth = 0.15f, kSelected = 1.1f, kUnselected = 0.96f;

void setText(GameObject* go, const std::string& text) {
  if (Text* t = go ? go->getComponent<Text>() : nullptr) t->setText(text);
}
}  // namespace

void bookUI::reflect(Reflector& r) {
  r.field("home", home);
  r.field("consumable", consumable);
  r.field("baits", baits);
  r.field("onestar", onestar);
  r.field("twostar", twostar);
  r.field("threestar", threestar);
  r.field("fourstar", fourstar);
  r.field("fivestar", fivestar);
  r.field("sixstar", sixstar);
  r.field("tier1special", tier1special);
  r.field("tier2special", tier2special);
  r.field("tier3special", tier3special);
  r.field("skillsImages", skillsImages);
  r.field("buttons", buttons);
  r.field("selectionButtons", selectionButtons);
  r.field("InfoBox", InfoBox);
  r.cue("AppearInfo", &bookUI::AppearInfo);
  r.cue("InfoUp", &bookUI::InfoUp);
  r.cue("infoDown", &bookUI::infoDown);
}

// Without the home screen or its manager the picture lists stay empty, and showEntries then hands
// its buttons a null picture.
void bookUI::start() {
  if (!home || !home->manager) return;
  consumableImages = home->manager->itemBar().items;
  baitImages = home->baits;
  if (home->huntInfoPanelScrip) MonstersImage = home->huntInfoPanelScrip->monsterIndex;
  materials = home->manager->materials;
}

// Without a player the language is 1. A change from language 1 to 2 empties the map and reads
// bookInfo2; asking for 2 again returns at once.
void bookUI::startLoad() {
  const PlayerState* local = home && home->manager ? home->manager->getPlayer() : nullptr;
  const int language = local ? local->languageindex : 1;
  if (loaded && languageloaded == language) return;
  bookinfolist.clear();
  loadfile("bookInfo" + std::to_string(language));
  languageloaded = language;
}

void bookUI::loadfile(const std::string& filename) {
  bookinfolist.clear();
  // A record of type 5 and index 12 is stored under 5-12, with name, effect and drop joined by
  // bars, so none of the three may contain a bar. Of two records with the same type and index, the
  // later one stays.
  for (const bookInfo& b : Catalogue::load<bookInfo>(engine().assets(), "OtherItems/" + filename))
    bookinfolist[std::to_string(b.type) + "-" + std::to_string(b.index)] = b.name + "|" + b.effect + "|" + b.drop;
  loaded = true;
}

GameObject* bookUI::button(std::size_t i) const {
  return i < buttons.size() && buttons[i] ? &buttons[i]->gameObject() : nullptr;
}

// In mode 0 buttonsUp shrinks and deactivates the button and does not read the remaining
// arguments.
void bookUI::hideFrom(std::size_t first) {
  for (std::size_t i = first; i < buttons.size(); ++i)
    startRoutine(buttonsUp(static_cast<int>(i), 0, nullptr, 0, 0, ""));
}

// list[i] serves both as the position of the picture and as the index stored for InfoUp. Five
// entries on 27 buttons fill buttons 0 to 4 and hide 5 to 26; entries beyond the last button are
// not shown.
void bookUI::showEntries(const std::vector<int>& list, const std::vector<std::shared_ptr<const Sprite>>& pictures,
                         int type) {
  for (std::size_t i = 0; i < list.size() && i < buttons.size(); ++i) {
    // The clamp comes before the cast, because a negative number would turn into a huge unsigned
    // one.
    const std::size_t c = static_cast<std::size_t>(std::max(list[i], 0));
    startRoutine(buttonsUp(static_cast<int>(i), 1, c < pictures.size() ? pictures[c] : nullptr, type, list[i], ""));
  }
  hideFrom(list.size());
}

// The tens name the category and the units the sub-page: 33 is the third tier list, 46 the sixth
// star list. AppearInfo ignores a page that gives null.
const std::vector<int>* bookUI::pageList(int page) const {
  switch (page) {
    case 31: return &tier1special;
    case 32: return &tier2special;
    case 33: return &tier3special;
    case 41: return &onestar;
    case 42: return &twostar;
    case 43: return &threestar;
    case 44: return &fourstar;
    case 45: return &fivestar;
    case 46: return &sixstar;
    default: return nullptr;
  }
}

void bookUI::AppearInfo(int index) {
  progressionManager::shared(engine()).buttonClicked = kBookSignal;
  if (index >= 0 && index <= 4) {
    if (upInprogress) return;
    // Set before the routine starts, because selectionButtonUp clears it, and with no button to
    // animate that can happen without any wait.
    upInprogress = true;
    startRoutine(selectionButtonUp(index, currentSelection));
    if (index == 0) return showEntries(consumable, consumableImages, kConsumable);
    if (index == 1) return showEntries(baits, baitImages, kBait);
    if (index == 2) {
      // Skills have no list from the scene: each picture is an entry, numbered by its position.
      std::vector<int> all(skillsImages.size());
      for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
      return showEntries(all, skillsImages, kSkill);
    }
    const LanguageManger* tables = home && home->manager ? home->manager->LanguageManger.get() : nullptr;
    const std::size_t first = index == 3 ? kTierButtons : kStarButtons, end = index == 3 ? kStarButtons : kAfterStars;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      GameObject* b = button(i);
      if (!b) continue;
      if (i < first || i >= end) {
        startRoutine(buttonsUp(static_cast<int>(i), 0, nullptr, 0, 0, ""));
        continue;
      }
      // Tier button 20 opens page 31 + 20 - 18 = 33, and star button 26 opens page 41 + 26 - 21 =
      // 46.
      const int page = index == 3 ? 31 + static_cast<int>(i - first) : 41 + static_cast<int>(i - first);
      if (index == 3 && tables) setText(b->child(0), tables->getBookText(static_cast<int>(i - first) + 1));
      if (ItemUi* info = b->getComponent<ItemUi>()) {
        info->itemType = kPage;
        info->IndexOfItem = page;
      }
      startRoutine(selectionUp(static_cast<int>(i)));
    }
    return;
  }
  const std::vector<int>* list = pageList(index);
  if (!list) return;
  // A page starts no selection animation of its own, so category taps are let through again here.
  upInprogress = false;
  if (index >= 41) return showEntries(*list, MonstersImage, kMonster);
  for (std::size_t i = 0; i < list->size() && i < buttons.size(); ++i) {
    // Special entries show their name instead of a picture. The 4 in the key is kSpecial, and an
    // entry without text shows a question mark.
    const auto it = bookinfolist.find("4-" + std::to_string((*list)[i]));
    const std::vector<std::string> parts =
        it == bookinfolist.end() ? std::vector<std::string>{} : TextParts::splitSkippingEmpty(it->second, '|');
    startRoutine(buttonsUp(static_cast<int>(i), 1, nullptr, kSpecial, (*list)[i], parts.empty() ? "?" : parts[0]));
  }
  hideFrom(list->size());
}

// Starts from full size even for a hidden button, so that a whole page changes in step. smoothDamp
// only approaches zero, hence the stop at 0.01. v carries the speed from one frame to the next.
Routine bookUI::shrink(Transform& t) {
  t.setLocalScale({kButtonScale, kButtonScale, kButtonScale});
  float v = 0;
  while (t.localScale().x > 0.01f) {
    const float s = mathf::smoothDamp(t.localScale().x, 0.0f, v, kSmooth, kInf, engine().time().deltaTime());
    t.setLocalScale({s, s, s});
    co_await nextFrame();
  }
}

// Goes on from the small scale shrink leaves, and sets the exact size at the end so that no
// remainder builds up.
Routine bookUI::grow(Transform& t) {
  float v = 0;
  while (std::abs(t.localScale().x - kButtonScale) > 0.01f) {
    const float s = mathf::smoothDamp(t.localScale().x, kButtonScale, v, kSmooth, kInf, engine().time().deltaTime());
    t.setLocalScale({s, s, s});
    co_await nextFrame();
  }
  t.setLocalScale({kButtonScale, kButtonScale, kButtonScale});
}

// The contents change while the button is smallest, which hides the swap. display and word are
// taken by value because the routine outlives the caller's temporaries.
Routine bookUI::buttonsUp(int index, int mode, std::shared_ptr<const Sprite> display, int type, int infoIndex,
                          std::string word) {
  GameObject* b = button(static_cast<std::size_t>(index));
  if (!b) co_return;
  co_await shrink(b->transform());
  if (mode == 0) {
    b->setActive(false);
    co_return;
  }
  GameObject *picture = b->child(1), *label = b->child(2);
  if (!word.empty()) {
    if (picture) picture->setActive(false);
    if (label) label->setActive(true);
    setText(label, word);
  } else {
    if (picture) {
      picture->setActive(true);
      if (Image* image = picture->getComponent<Image>()) image->setSprite(display);
    }
    if (label) label->setActive(false);
  }
  // The sub-page labels belong to the category buttons' turn only.
  if (GameObject* caption = b->child(0)) caption->setActive(false);
  if (ItemUi* info = b->getComponent<ItemUi>()) {
    info->IndexOfItem = infoIndex;
    info->itemType = type;
  }
  b->setActive(true);
  co_await grow(b->transform());
}

// Counterpart of buttonsUp for sub-page buttons, whose ItemUi AppearInfo has already filled in.
Routine bookUI::selectionUp(int index) {
  GameObject* b = button(static_cast<std::size_t>(index));
  if (!b) co_return;
  co_await shrink(b->transform());
  // A sub-page button shows its label and neither picture nor text.
  for (std::size_t c = 0; c < b->childCount() && c < 3; ++c) b->child(c)->setActive(c == 0);
  b->setActive(true);
  co_await grow(b->transform());
}

Routine bookUI::selectionButtonUp(int selected, int previous) {
  const std::size_t s = static_cast<std::size_t>(selected), p = static_cast<std::size_t>(previous);
  Transform* on = s < selectionButtons.size() && selectionButtons[s] ? &selectionButtons[s]->transform() : nullptr;
  // When the selected category is tapped again, off stays null; otherwise one button would be
  // pulled towards 1.1 and 0.96 at once.
  Transform* off = selected != previous && p < selectionButtons.size() && selectionButtons[p]
                       ? &selectionButtons[p]->transform()
                       : nullptr;
  float v1 = 0, v2 = 0;
  // The selected button alone decides when the loop ends; the other is eased alongside and put on
  // its exact size afterwards.
  while (on && std::abs(on->localScale().x - kSelected) > 0.01f) {
    const float dt = engine().time().deltaTime();
    const float a = mathf::smoothDamp(on->localScale().x, kSelected, v1, kSelectSmooth, kInf, dt);
    on->setLocalScale({a, a, a});
    if (off) {
      const float b = mathf::smoothDamp(off->localScale().x, kUnselected, v2, kSelectSmooth, kInf, dt);
      off->setLocalScale({b, b, b});
    }
    co_await nextFrame();
  }
  if (on) on->setLocalScale({kSelected, kSelected, kSelected});
  if (off) off->setLocalScale({kUnselected, kUnselected, kUnselected});
  upInprogress = false;
  currentSelection = selected;
}

// A page button goes to AppearInfo and opens no box. An entry without texts is logged, and the box
// still opens with empty ones.
void bookUI::InfoUp(ItemUi& infoSubject) {
  if (infoSubject.itemType == kPage) return AppearInfo(infoSubject.IndexOfItem);
  const int type = infoSubject.itemType;
  const auto it = bookinfolist.find(std::to_string(type) + "-" + std::to_string(infoSubject.IndexOfItem));
  std::vector<std::string> parts =
      it == bookinfolist.end() ? std::vector<std::string>{} : TextParts::splitSkippingEmpty(it->second, '|');
  if (type >= kConsumable && type <= kMonster && it == bookinfolist.end())
    log::error("the book has no entry {}-{}", type, infoSubject.IndexOfItem);
  // Gives the three references below something to refer to, even when the entry is missing or has
  // fewer parts.
  parts.resize(3);
  const std::string &name = parts[0], &effect = parts[1], &drop = parts[2];
  // The third part depends on the type: more text for consumables and skills, monster pictures for
  // baits, material pictures for monsters.
  switch (type) {
    case kConsumable:
    case kSkill:
      setInfoBoxText(name, effect, drop);
      setInfoBoxImage(0, "");
      break;
    case kBait:
      setInfoBoxText(name, effect, "");
      setInfoBoxImage(1, drop);
      break;
    case kSpecial:
      setInfoBoxText(name, effect, "");
      setInfoBoxImage(0, "");
      break;
    case kMonster:
      setInfoBoxText(name, effect, "");
      setInfoBoxImage(2, drop);
      break;
    default: break;
  }
  if (InfoBox) InfoBox->gameObject().setActive(true);
}

void bookUI::infoDown() {
  if (InfoBox) InfoBox->gameObject().setActive(false);
}

void bookUI::setInfoBoxText(const std::string& nameDIsplay, const std::string& description1,
                            const std::string& description2) {
  if (!InfoBox) return;
  GameObject& box = InfoBox->gameObject();
  setText(box.child(0), nameDIsplay);
  setText(box.child(1), description1);
  setText(box.child(2), description2);
}

// For 4-9-12, pictures 4, 9 and 12 go into children 3, 4 and 5, and children 6 to 18 are hidden. A
// mode other than 1 or 2 clears the row.
void bookUI::setInfoBoxImage(int mode, const std::string& displayedInmage) {
  if (!InfoBox) return;
  GameObject& box = InfoBox->gameObject();
  std::vector<std::shared_ptr<const Sprite>> shown;
  // A monster that drops nothing has "-1": no pictures.
  if ((mode == 1 || mode == 2) && displayedInmage != "-1") {
    const std::vector<std::shared_ptr<const Sprite>>& from = mode == 1 ? MonstersImage : materials;
    // The dash is the separator, so no negative number can be read here: without the test above,
    // -1 would show picture 1.
    for (const std::string& piece : TextParts::splitSkippingEmpty(displayedInmage, '-')) {
      const std::optional<int> i = TextParts::number(piece);
      if (!i || *i < 0 || static_cast<std::size_t>(*i) >= from.size()) {
        log::error("book pictures \"{}\": {} is not a picture of the set", displayedInmage, piece);
        continue;
      }
      shown.push_back(from[static_cast<std::size_t>(*i)]);
    }
  }
  // Runs over all the slots to hide what a longer row left behind; a seventeenth picture has no
  // slot.
  for (std::size_t s = kFirstSlot; s <= kLastSlot; ++s) {
    GameObject* slot = box.child(s);
    if (!slot) continue;
    const std::size_t k = s - kFirstSlot;
    slot->setActive(k < shown.size());
    if (k >= shown.size()) continue;
    if (GameObject* picture = slot->child(0))
      if (Image* image = picture->getComponent<Image>()) image->setSprite(shown[k]);
  }
}

}  // namespace tf
