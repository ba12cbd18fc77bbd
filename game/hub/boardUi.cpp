/*
 * Fills three hunt boxes from the story offers or from the player's daily slots and animates the
 * change between the two lists. huntChoose() starts two routines: ButtonToogle() resizes the list
 * buttons, while huntToogle() slides the boxes aside, refills them there and brings them in from
 * the opposite side. The fill functions keep what each box shows in index-matched lists, with -1
 * for an empty box. dailyhuntTaken() uses the same box index, and inDaily decides whether it means
 * a story or a daily hunt.
 */
#include "game/hub/boardUi.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/RenewalSlot.h"
#include "game/data/TextParts.h"
#include "game/hub/HomeScreenUi.h"
#include "game/hub/Huntinfo.h"
#include "game/hub/uiHuntInfoPanel.h"
#include "game/huntflow/UiManager.h"
#include "game/player/PlayerState.h"
#include "game/services/progressionManager.h"

#include <limits>
#include <optional>

namespace tf {
namespace {

constexpr std::size_t kBoxes = 3;
constexpr std::size_t kMarks = 3, kPicture = 4, kName = 5, kMessage = 6;
constexpr float kSmoothTime = 0.2f, kButtonSeconds = 2, kOutSeconds = 0.5f, kInSeconds = 1, kAside = 2500;
constexpr float kNoLimit = std::numeric_limits<float>::infinity();

}  // namespace

void boardUi::reflect(Reflector& r) {
  r.field("homeManger", homeManger);
  r.field("tribeButton", tribeButton);
  r.field("dailyButton", dailyButton);
  r.field("hunts", hunts);
  r.field("huntPanel", huntPanel);
  r.field("environment", environment);
  r.field("tribeHuntProgress", tribeHuntProgress);
  r.cue("huntChoose", &boardUi::huntChoose);
  r.cue("dailyhuntTaken", &boardUi::dailyhuntTaken);
}

PlayerState* boardUi::player() const {
  return homeManger && homeManger->manager ? homeManger->manager->getPlayer() : nullptr;
}

// Hands out a pointer into the player's own state, so a write through it changes the player; null
// when there is no player.
int* boardUi::storyState() {
  PlayerState* local = player();
  return local ? &local->tutorialState : nullptr;
}

void boardUi::setButtonScales(float story, float daily) {
  if (tribeButton) tribeButton->transform().setLocalScale(Vec3{story, story, story});
  if (dailyButton) dailyButton->transform().setLocalScale(Vec3{daily, daily, daily});
}

// Sets the scales and fills the boxes at once, without the sliding that huntChoose() starts.
void boardUi::boardStart() {
  setButtonScales(kShownScale, kOtherScale);
  inDaily = false;
  setTribueHunts();
}

void boardUi::showHunt(std::size_t b, int code) {
  if (b >= hunts.size() || !hunts[b]) return;
  GameObject& box = hunts[b]->gameObject();
  Huntinfo* info = box.getComponent<Huntinfo>();
  // A box without a Huntinfo, or a board without a panel, is switched off as well. Past the return
  // below, both can therefore be used without another test.
  box.setActive(code != -1 && info && huntPanel);
  if (!box.activeSelf()) return;
  const int map = code % 10;
  // Comes before the reads of name, message and difficulty below, since the panel is handed the
  // box's Huntinfo to fill. Code 123 asks for map 3 and local hunt 12, and its picture is entry 2.
  huntPanel->getHuntInfo(map, code / 10, *info, static_cast<int>(b));
  const std::size_t picture = static_cast<std::size_t>(map - 1);
  if (GameObject* image = box.child(kPicture))
    if (Image* i = image->getComponent<Image>(); i && picture < environment.size()) i->setSprite(environment[picture]);
  if (GameObject* name = box.child(kName))
    if (Text* text = name->getComponent<Text>()) text->setText(info->huntName);
  if (GameObject* message = box.child(kMessage))
    if (Text* text = message->getComponent<Text>()) text->setText(info->message);
  huntPanel->drawTargets(box.transform(), *info);
  if (GameObject* marks = box.child(kMarks)) uiHuntInfoPanel::setDifficulty(marks->transform(), info->difficulty);
}

void boardUi::setTribueHunts() {
  progressionManager* progression = homeManger && homeManger->manager ? homeManger->manager->progression() : nullptr;
  const std::vector<std::string> offer =
      progression ? progression->determineTribueHunts(*this) : std::vector<std::string>{};
  // Both lists get their full three entries first, so a short offer list or a malformed offer
  // leaves its box at -1 and the loop at the end can index each box.
  tribeAvaliableHunt.assign(kBoxes, -1);
  tribueHuntsIndex.assign(kBoxes, 0);
  for (std::size_t i = 0; i < kBoxes && i < offer.size(); ++i) {
    const auto dash = offer[i].find('-');
    // "123-7" gives hunt code 123 and story number 7. Without a dash, substr() takes the whole
    // text here, and the missing story number then rejects the offer.
    const auto code = TextParts::number(std::string_view(offer[i]).substr(0, dash));
    const auto story =
        dash == std::string::npos ? std::nullopt : TextParts::number(std::string_view(offer[i]).substr(dash + 1));
    if (!code || !story) {
      log::error("story offer \"{}\" is not code-number; its box stays empty", offer[i]);
      continue;
    }
    tribeAvaliableHunt[i] = *code;
    tribueHuntsIndex[i] = *story;
  }
  for (std::size_t b = 0; b < kBoxes; ++b) showHunt(b, tribeAvaliableHunt[b]);
}

// A slot renews only against a time the backend gave: until then the player's current time is
// the minimum and every renewal lies after it.
void boardUi::setDailyHunts() {
  dailyAvaiableHunt.clear();
  PlayerState* local = player();
  for (std::size_t i = 0; i < kBoxes; ++i) {
    if (!local || i >= local->DailyHunt.size()) {
      // Without a player or a slot the box still gets an entry, which keeps the list in step with
      // the boxes.
      dailyAvaiableHunt.push_back(-1);
      continue;
    }
    const RenewalSlot slot = RenewalSlot::parse(local->DailyHunt[i]);
    const DateTime now = local->currentTime;
    if (now != DateTime::minValue() && slot.isDue(now)) {
      Random& random = engine().random();
      // The upper bounds are exclusive. Map 3 has bound 25, so its local hunts run from 1 to 24,
      // and hunt 24 becomes code 3 + 240 = 243.
      const int map = random.range(1, 8);
      const int hunt = random.range(1, kDailyHuntBound[static_cast<std::size_t>(map - 1)]);
      const RenewalSlot renewed{map + 10 * hunt, now.addDays(1)};
      dailyAvaiableHunt.push_back(renewed.code);
      // Written back to the player with a renewal time one day ahead; without this the slot would
      // still be due and the next call would draw another hunt.
      local->DailyHunt[i] = renewed.toString();
    } else {
      // A slot that is not due keeps its code, including the -1 of a hunt already taken.
      dailyAvaiableHunt.push_back(slot.code);
    }
  }
  for (std::size_t b = 0; b < kBoxes; ++b) showHunt(b, dailyAvaiableHunt[b]);
}

void boardUi::huntChoose(int index) {
  // Cuts off a switch in progress; otherwise two routines would pull the same boxes toward
  // different places. The new one starts from wherever the boxes and buttons have got to.
  if (switching_) {
    stopRoutine(buttonToogleRoutine_);
    stopRoutine(huntToogleRoutine_);
  }
  inDaily = index != 0;
  // A missing button becomes a null Ref, which ButtonToogle() skips.
  auto place = [](const Ref<RectTransform>& button) { return Ref<Transform>(button ? &button->transform() : nullptr); };
  Ref<Transform> target = place(inDaily ? dailyButton : tribeButton);
  Ref<Transform> previous = place(inDaily ? tribeButton : dailyButton);
  switching_ = true;
  buttonToogleRoutine_ = startRoutine(ButtonToogle(target, previous));
  huntToogleRoutine_ = startRoutine(huntToogle(!inDaily));
}

Routine boardUi::ButtonToogle(Ref<Transform> targetButton, Ref<Transform> previousButton) {
  // Kept outside the loop because smoothDamp() carries each button's velocity from one frame to
  // the next.
  Vec3 targetSpeed, previousSpeed;
  // Two seconds are ten smoothing times, enough for the scales to settle very near their targets.
  for (float t = 0; t < kButtonSeconds; t += engine().time().deltaTime()) {
    const float dt = engine().time().deltaTime();
    if (targetButton)
      targetButton->setLocalScale(mathf::smoothDamp(targetButton->localScale(),
                                                    Vec3{kShownScale, kShownScale, kShownScale}, targetSpeed,
                                                    kSmoothTime, kNoLimit, dt));
    if (previousButton)
      previousButton->setLocalScale(mathf::smoothDamp(previousButton->localScale(),
                                                      Vec3{kOtherScale, kOtherScale, kOtherScale}, previousSpeed,
                                                      kSmoothTime, kNoLimit, dt));
    co_await nextFrame();
  }
}

Routine boardUi::huntToogle(bool mode) {
  // The lambda is itself a coroutine and reaches `this` through its closure, so the closure has to
  // outlive each await; as a local of huntToogle() it does. Its speeds start at zero on each call,
  // and only x has a target of its own, so the boxes keep their y and z.
  auto glide = [this](float x, float seconds) -> Routine {
    std::array<Vec3, kBoxes> speed{};
    for (float t = 0; t < seconds; t += engine().time().deltaTime()) {
      for (std::size_t b = 0; b < kBoxes && b < hunts.size(); ++b) {
        if (!hunts[b]) continue;
        Transform& box = hunts[b]->transform();
        const Vec3 at = box.localPosition();
        box.setLocalPosition(
            mathf::smoothDamp(at, Vec3{x, at.y, at.z}, speed[b], kSmoothTime, kNoLimit, engine().time().deltaTime()));
      }
      co_await nextFrame();
    }
  };
  // The order matters: slide out to 2500, jump to -2500, refill, slide in. Refilling earlier would
  // change the boxes' contents while they still stood in their column.
  co_await glide(kAside, kOutSeconds);
  for (const Ref<RectTransform>& box : hunts)
    if (box) {
      const Vec3 at = box->transform().localPosition();
      box->transform().setLocalPosition({-kAside, at.y, at.z});
    }
  if (mode)
    setTribueHunts();
  else
    setDailyHunts();
  co_await glide(0, kInSeconds);
  // A second of easing leaves the boxes a hair off their column; the next switch starts from it.
  for (const Ref<RectTransform>& box : hunts)
    if (box) {
      const Vec3 at = box->transform().localPosition();
      box->transform().setLocalPosition({0, at.y, at.z});
    }
  // Reached only when the slide runs to its end; a routine stopped by huntChoose() leaves the flag
  // set for the switch that replaces it.
  switching_ = false;
}

void boardUi::dailyhuntTaken(int index) {
  const std::size_t i = static_cast<std::size_t>(index);
  if (index < 0 || i >= kBoxes) return;
  if (!inDaily) {
    if (i >= tribueHuntsIndex.size() || i >= tribeAvaliableHunt.size()) return;
    progressionManager::Shared& progress = progressionManager::shared(engine());
    progress.tribueHuntIndex = tribueHuntsIndex[i];
    // Keyed by hunt code, so taking the same hunt again overwrites its story number instead of
    // adding a second entry.
    progress.takenStoryHunts[tribeAvaliableHunt[i]] = tribueHuntsIndex[i];
    return;
  }
  PlayerState* local = player();
  if (!local || i >= local->DailyHunt.size()) return;
  RenewalSlot slot = RenewalSlot::parse(local->DailyHunt[i]);
  // Only the code is replaced; the slot keeps its renewal time, so taking a hunt does not delay
  // the next one. The board's own list holds the old code until setDailyHunts() runs again.
  slot.code = -1;
  local->DailyHunt[i] = slot.toString();
}

}  // namespace tf
