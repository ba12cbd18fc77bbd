/*
 * Shows hunts as a vertical carousel of boxes, either those open on one map or those the scout
 * found. setHuntInfoToBox chooses the list and fills the boxes; for each box getHuntInfo reads the
 * catalogue into its Huntinfo and drawHunt puts that on screen. boxStatus remembers which list
 * entry a box shows, and moveHuntInto looks it up to find the entry for a box that wraps round.
 * mapMode and currentMap must therefore agree with the list being shown. scoutMoveDown and
 * MarkedAppear separately play a short stamp animation.
 */
#include "game/hub/uiHuntInfoPanel.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/CataloguePaths.h"
#include "game/data/HuntMonsterInfo.h"
#include "game/data/JsonHelper.h"
#include "game/data/TextParts.h"
#include "game/hub/AvailableHunts.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/Huntinfo.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tf {
namespace {

std::vector<HuntMonsterInfo> readHunt(Assets& assets, const std::string& path) {
  // Parsing comes before the unload, because the text belongs to the asset.
  auto records = JsonHelper::FromJson<HuntMonsterInfo>(assets.load<TextAsset>(path)->text);
  assets.unload(typeid(TextAsset), path);  // released right after parsing
  return records;
}

}  // namespace

void uiHuntInfoPanel::reflect(Reflector& r) {
  r.field("marked", marked);
  r.field("nohuntMarked", nohuntMarked);
  r.field("home", home);
  r.field("huntinFoBoxes", huntinFoBoxes);
  r.field("environmentBg", environmentBg);
  r.field("monsterIndex", monsterIndex);
  r.field("originalPos", originalPos);
  r.field("countdisplay", countdisplay);
  r.cue("scoutMoveDown", &uiHuntInfoPanel::scoutMoveDown);
}

PlayerState* uiHuntInfoPanel::player() const { return home && home->manager ? home->manager->getPlayer() : nullptr; }

// Without a profile the texts are read in language 1.
int uiHuntInfoPanel::languageIndex() const {
  const PlayerState* p = player();
  return p ? p->languageindex : 1;
}

// Fills reference from three catalogue files, which are loaded and parsed anew on each call. The
// first record of the hunt's own file is a header, with the difficulty in xPos and the monster
// counts in yPos; the monsters start at the second record.
void uiHuntInfoPanel::getHuntInfo(int mapIndex, int localMapIndex, Huntinfo& reference, int boxIndex) {
  // Stored in the same form as the entries of the shown list, so that moveHuntInto can find it
  // there. On a map that is the hunt number; for scout finds, hunt 3 on map 8 is 8 + 10 * 3 = 38.
  if (boxIndex >= 0 && static_cast<std::size_t>(boxIndex) < boxStatus.size())
    boxStatus[static_cast<std::size_t>(boxIndex)] = mapMode ? localMapIndex : mapIndex + 10 * localMapIndex;
  Assets& assets = engine().assets();
  const auto texts = readHunt(assets, CataloguePaths::huntTexts(languageIndex(), mapIndex, localMapIndex));
  const auto common = readHunt(assets, CataloguePaths::mapCommonMonsters(mapIndex));
  const auto own = readHunt(assets, CataloguePaths::huntMonsters(mapIndex, localMapIndex));
  reference.mapIndex = mapIndex;
  reference.loacalHuntIndex = localMapIndex;
  if (!texts.empty()) parseQuestInfo(texts.front().prefabName, reference);
  if (!own.empty()) {
    parseMonsterNumber(static_cast<int>(std::trunc(own.front().yPos)), reference);
    reference.difficulty = static_cast<int>(std::trunc(own.front().xPos));
  }
  reference.monsterInfo.clear();
  // The hunt's own monsters come first, then those common to the map. Both lists leave out their
  // first record.
  if (own.size() > 1) reference.monsterInfo.insert(reference.monsterInfo.end(), own.begin() + 1, own.end());
  if (common.size() > 1) reference.monsterInfo.insert(reference.monsterInfo.end(), common.begin() + 1, common.end());
}

// "A/B/3/5" gives the name A, the message B and the monsters 3 and 5. Empty parts are dropped, so
// a missing name would move the message into its place.
void uiHuntInfoPanel::parseQuestInfo(const std::string& info, Huntinfo& reference) {
  const auto parts = TextParts::splitSkippingEmpty(info, '/');
  reference.huntName = parts.size() > 0 ? parts[0] : "";
  reference.message = parts.size() > 1 ? parts[1] : "";
  reference.monsterIndex.clear();
  for (std::size_t i = 2; i < parts.size(); ++i) reference.monsterIndex.push_back(std::atoi(parts[i].c_str()));
}

// The counts are written one after another with 0 between them: 102 is [1, 2].
void uiHuntInfoPanel::parseMonsterNumber(int numbers, Huntinfo& reference) {
  // A count cannot contain a 0 itself: 10 reads as [1]. Plain 0 leaves the list empty, and
  // drawTargets then shows 0 for each target.
  reference.mCount.clear();
  for (const std::string& part : TextParts::splitSkippingEmpty(std::to_string(numbers), '0'))
    reference.mCount.push_back(std::atoi(part.c_str()));
}

void uiHuntInfoPanel::setHuntInfoToBox(int map) {
  // Undoes what dragging and an earlier short list left behind, before this list decides which
  // boxes to hide.
  for (std::size_t b = 0; b < huntinFoBoxes.size(); ++b) {
    if (!huntinFoBoxes[b]) continue;
    if (b < originalPos.size()) huntinFoBoxes[b]->transform().setLocalPosition(originalPos[b]);
    huntinFoBoxes[b]->gameObject().setActive(true);
  }
  if (nohuntMarked) nohuntMarked->gameObject().setActive(false);
  mapMode = true;
  currentMap = map;
  for (const Ref<RectTransform>& box : huntinFoBoxes) {
    if (!box) continue;
    for (std::size_t c : {4, 5})
      if (GameObject* control = box->gameObject().child(c)) control->setActive(map < 8);
    if (GameObject* control = box->gameObject().child(9)) control->setActive(map > 7);
  }
  std::vector<int> list;
  // Maps 1 to 7 have their own lists; any other number shows the scout's finds. shownList makes
  // the same split and has to change along with this one.
  if (map >= 1 && map <= 7) {
    if (PlayerState* p = player()) list = *AvailableHunts::of(*p, map);
  } else {
    list = scoutFoundHunt;
    mapMode = false;
  }
  const std::size_t count = list.size();
  if (countdisplay) countdisplay->setText(std::to_string(count));
  // Three or fewer hunts do not scroll, and the boxes beyond the count are hidden.
  canMove = count > 3;
  if (!canMove)
    for (std::size_t b = count; b < huntinFoBoxes.size(); ++b)
      if (huntinFoBoxes[b]) huntinFoBoxes[b]->gameObject().setActive(false);
  // An empty list has nothing to fill the boxes from.
  if (count == 0) {
    if (mapMode && nohuntMarked) nohuntMarked->gameObject().setActive(true);
    return;
  }
  // The last box sits above box 0 and shows the last entry, so the carousel reads on from it.
  for (std::size_t b = 0; b < huntinFoBoxes.size(); ++b) {
    Huntinfo* info = huntinFoBoxes[b] ? huntinFoBoxes[b]->getComponent<Huntinfo>() : nullptr;
    if (!info) continue;
    // With four boxes and five entries the boxes show entries 0, 1, 2 and 4.
    const int entry = b + 1 == huntinFoBoxes.size() ? list[count - 1] : list[b % count];
    // A scout entry is taken apart the way getHuntInfo put it together: 38 is map 38 % 10 = 8 and
    // hunt 38 / 10 = 3.
    getHuntInfo(mapMode ? map : entry % 10, mapMode ? entry : entry / 10, *info, static_cast<int>(b));
    drawHunt(huntinFoBoxes[b]->gameObject(), *info);
  }
}

void uiHuntInfoPanel::drawHunt(GameObject& box, const Huntinfo& info) {
  // Maps count from 1, pictures from 0. A map of 0 wraps to a huge number and fails the size check
  // below.
  const std::size_t picture = static_cast<std::size_t>(info.mapIndex - 1);
  if (GameObject* frame = box.child(3))
    if (GameObject* child = frame->child(0))
      if (Image* image = child->getComponent<Image>(); image && picture < environmentBg.size())
        image->setSprite(environmentBg[picture]);
  if (GameObject* name = box.child(7))
    if (Text* text = name->getComponent<Text>()) text->setText(info.huntName);
  if (GameObject* message = box.child(8))
    if (Text* text = message->getComponent<Text>()) text->setText(info.message);
  // Children 0 to 2 of the box are its target slots.
  drawTargets(box.transform(), info);
  if (GameObject* marks = box.child(6)) setDifficulty(marks->transform(), info.difficulty);
}

// All three slots are visited, also the unused ones, because a reused box may still show targets
// of its former hunt.
void uiHuntInfoPanel::drawTargets(Transform& box, const Huntinfo& info) {
  for (std::size_t i = 0; i < 3; ++i) {
    const bool target = i < info.monsterIndex.size();
    setMonsterImageInfo(static_cast<int>(i), target ? info.monsterIndex[i] : 0,
                        target && i < info.mCount.size() ? info.mCount[i] : 0, box, target);
  }
}

// Points into the profile or at the panel's own list, so the caller must not keep it. Null when a
// map's list is wanted and there is no profile.
const std::vector<int>* uiHuntInfoPanel::shownList() const {
  if (currentMap >= 1 && currentMap <= 7) {
    PlayerState* p = player();
    return p ? AvailableHunts::of(*p, currentMap) : nullptr;
  }
  return &scoutFoundHunt;
}

// number is an entry as it stands in the shown list, not its position there.
void uiHuntInfoPanel::renewInfoToBox(int box, int number) {
  const std::size_t b = static_cast<std::size_t>(box);
  Huntinfo* info = b < huntinFoBoxes.size() && huntinFoBoxes[b] ? huntinFoBoxes[b]->getComponent<Huntinfo>() : nullptr;
  if (!info) return;
  getHuntInfo(mapMode ? currentMap : number % 10, mapMode ? number : number / 10, *info, box);
  drawHunt(huntinFoBoxes[b]->gameObject(), *info);
}

// The last box rests one place above box 0, so first and last are neighbours and their distance is
// one step.
float uiHuntInfoPanel::boxSpacing() const {
  return originalPos.size() < 2 ? 0 : std::abs(originalPos.back().y - originalPos.front().y);
}

// The boxes form a ring: each has the next one below it, and the last sits above box 0. A box
// leaving at one end is set one step beyond the box at the other end and takes the entry that
// follows there.
void uiHuntInfoPanel::moveHuntInto(const PointerEvent& data) {
  if (!canMove || originalPos.empty()) return;
  const std::size_t n = huntinFoBoxes.size();
  // Checked for all boxes before one is moved, because the code below uses them without asking
  // again.
  for (const Ref<RectTransform>& box : huntinFoBoxes)
    if (!box) return;
  const float dy = data.delta.y;
  const float step = dy * HomeScreenUi::shared(engine()).unitPerPixel;
  for (const Ref<RectTransform>& box : huntinFoBoxes)
    box->transform().setLocalPosition(box->transform().localPosition() + Vec3{0, step, 0});
  const std::vector<int>* list = shownList();
  if (!list || list->empty()) return;
  const int count = static_cast<int>(list->size());
  const auto [lowest, highest] = std::minmax_element(originalPos.begin(), originalPos.end(),
                                                     [](const Vec3& a, const Vec3& b) { return a.y < b.y; });
  // One unit of slack keeps a box at its resting place from wrapping.
  const float below = lowest->y - 1, above = highest->y + 1, spacing = boxSpacing();
  auto place = [&](std::size_t b) -> Transform& { return huntinFoBoxes[b]->transform(); };
  auto positionOf = [&](std::size_t b) {
    // The first match counts, so entries must be distinct for the carousel to move on through the
    // list.
    const auto at = std::find(list->begin(), list->end(), boxStatus[b]);
    return at == list->end() ? -1 : static_cast<int>(at - list->begin());
  };
  // With four boxes showing entries 0, 1, 2 and 4 of five, dragging down pushes box 2 out at the
  // bottom. It goes above box 3, which shows entry 4, and so takes entry 3. Before entry 0 comes
  // the last one.
  if (dy < 0) {
    for (std::size_t e = 0; e < n; ++e) {
      if (place(e).localPosition().y >= below) continue;
      const std::size_t next = (e + 1) % n;
      place(e).setLocalPosition(place(next).localPosition() + Vec3{0, spacing, 0});
      int position = positionOf(next) - 1;
      if (position < 0) position = count - 1;
      renewInfoToBox(static_cast<int>(e), (*list)[static_cast<std::size_t>(position)]);
    }
  } else {
    for (std::size_t b = 0; b < n; ++b) {
      if (place(b).localPosition().y <= above) continue;
      // The same ring the other way: box 3 leaves at the top, goes below box 2 and takes the entry
      // after entry 2. The modulo leads from the last entry back to the first.
      const std::size_t before = b == 0 ? n - 1 : b - 1;
      place(b).setLocalPosition(place(before).localPosition() - Vec3{0, spacing, 0});
      renewInfoToBox(static_cast<int>(b), (*list)[static_cast<std::size_t>((positionOf(before) + 1) % count)]);
    }
  }
}

void uiHuntInfoPanel::scoutMoveDown(Transform& self) {
  if (!marked) return;
  GameObject& stamp = marked->gameObject();
  // The stamp becomes a sibling of self, so that self's local position plus 50 upwards means the
  // same place for both.
  stamp.setParent(self.gameObject().parent(), false);
  marked->transform().setLocalPosition(self.localPosition() + Vec3{0, 50, 0});
  // The board's take controls use it while this notice is off; the home screen is always on.
  Component& runner = home ? static_cast<Component&>(*home) : *this;
  runner.startRoutine(MarkedAppear());
}

Routine uiHuntInfoPanel::MarkedAppear() {
  // A stamp still showing is in the middle of its animation. Starting again would take its
  // half-grown scale as the normal one and restore that at the end.
  if (!marked || marked->gameObject().activeSelf()) co_return;
  Ref<RectTransform> stamp = marked;
  const Vec3 scale = stamp->transform().localScale();
  stamp->transform().setLocalScale({0, 0, 0});
  stamp->gameObject().setActive(true);
  constexpr float kSmoothTime = 0.1f, kHalf = 0.5f;
  // Grows to the normal scale for half a second, then shrinks to nothing for another half. The
  // speed starts from zero each time.
  for (const Vec3 target : {scale, Vec3{0, 0, 0}}) {
    Vec3 speed;
    // The stamp is tested again each frame, since it may be gone after a wait.
    for (float t = 0; t < kHalf && stamp; t += engine().time().deltaTime()) {
      Transform& at = stamp->transform();
      at.setLocalScale(mathf::smoothDamp(at.localScale(), target, speed, kSmoothTime,
                                         std::numeric_limits<float>::infinity(), engine().time().deltaTime()));
      co_await nextFrame();
    }
  }
  if (!stamp) co_return;
  stamp->gameObject().setActive(false);
  // Restored while hidden, because the next run reads its target size from here.
  stamp->transform().setLocalScale(scale);
}

void uiHuntInfoPanel::setMonsterImageInfo(int index, int imageIndex, int amount, Transform& parent, bool show) {
  GameObject* slot = parent.gameObject().child(static_cast<std::size_t>(index));
  if (!slot) return;
  slot->setActive(show);
  if (!show) return;
  // A picture number outside the list leaves the slot's former picture in place; the count is
  // still written.
  if (Image* image = slot->getComponent<Image>();
      image && imageIndex >= 0 && static_cast<std::size_t>(imageIndex) < monsterIndex.size())
    image->setSprite(monsterIndex[static_cast<std::size_t>(imageIndex)]);
  if (GameObject* count = slot->child(1))
    if (Text* text = count->getComponent<Text>()) text->setText(std::to_string(amount));
}

// The last child stands alone for anything above 5. With six children, difficulty 3 lights the
// first three, 5 lights all but the last, and 6 lights only the last. Zero or less lights none.
void uiHuntInfoPanel::setDifficulty(Transform& difficultyParent, int difficulty) {
  GameObject& marks = difficultyParent.gameObject();
  const std::size_t n = marks.childCount();
  if (n == 0) return;
  marks.child(n - 1)->setActive(false);
  if (difficulty > 5) {
    for (std::size_t i = 0; i + 1 < n; ++i) marks.child(i)->setActive(false);
    marks.child(n - 1)->setActive(true);
    return;
  }
  for (std::size_t i = 0; i < n; ++i) marks.child(i)->setActive(static_cast<int>(i) < difficulty);
}

}  // namespace tf
