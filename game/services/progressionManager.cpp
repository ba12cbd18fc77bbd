/*
 * Moves a player through the story, whose progress is one integer in the profile. A positive state
 * keeps its stage in the last digit and marks of finished parts in the digits before it; a
 * negative one is "-1" followed by drawn hunts of three digits each. determineStoryProgression
 * reads the state at the home screen, remembers that screen and starts the messages, markers and
 * lessons due; until then storyNext, which performs the step behind the last message, does
 * nothing. Lessons are routines that poll flags shared through the engine and write marks back.
 * updateExperience and the in-hunt tutorial use the same flags.
 */
#include "game/services/progressionManager.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/data/TextParts.h"
#include "game/services/LanguageManger.h"
#include "game/services/StoryBoard.h"
#include "game/services/StoryHome.h"
#include "game/services/TutorialHost.h"
#include "game/services/TutorialUi.h"
#include "game/services/UiTutorial.h"
#include "game/services/tutorialDeviceUI.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace tf {
namespace {

// The menu that shows the story's messages, and the tutorial messages this step shows.
constexpr int kTutorialMenu = 11;
constexpr int kSecondTreeMessage = 19, kThirdTreeMessage = 20;
constexpr int kFirstMessage = 0, kTutorialDoneMessage = 17, kFirstSkillMessage = 18;
constexpr int kFirstOverlayMessage = 21;
constexpr int kSkillsMenu = 3;
// The map's hunt card of the training hunt.
constexpr std::size_t kTrainingCard = 10;
// The hub tutorials of stage 3: the mark each writes, the button it marks, the menu it waits
// for and its kind.
struct HubLesson {
  // Put in front of the state's text and searched for there, so it must be a single digit that no
  // other lesson of the stage uses. 1 and 2 are already in 123, the state these lessons start
  // from.
  char mark;
  const char* button;
  int menu, kind;
};
constexpr HubLesson kStageThreeLessons[] = {{'3', "SkillButton", 3, 33},
                                            {'4', "ScoutButton", 6, 43},
                                            {'5', "CraftButton", 4, 53},
                                            {'6', "BookButton", 9, 63},
                                            {'7', "ShopButton", 5, 73}};
constexpr int kEquipmentLesson = 52, kCompletionWatcher = 83;
// Where the in-hunt tutorial puts its targets on the training ground.
constexpr Vec3 kMovementTarget{20, -2.2f, 0}, kAttackTarget{30, 0, 0};
// The indicator labels: their first message, how long each way of their scaling lasts and its
// smoothing.
constexpr int kFirstIndicatorMessage = 22;
constexpr double kIndicatorGrowth = 2;
constexpr float kIndicatorSmoothing = 0.5f;

// Local hunt indices a random story hunt is drawn from on maps 1-7 (1 up to the bound, exclusive).
constexpr std::array<int, 7> kStoryHuntBound{22, 22, 25, 26, 25, 22, 19};

// A story state written as text back into the profile's 32-bit integer; none if it does not fit.
std::optional<int> stateOf(const std::string& text) {
  // Read as 64 bits first, so a number too large for the profile is refused instead of wrapping:
  // -1254254254 fits, while -2254254254 lies below -2147483648 and gives none.
  const auto v = TextParts::number<long long>(text);
  if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*v);
}

}  // namespace

// The flags hang on the engine, not on a component, so a static function such as signalled reaches
// the same set with the engine alone.
progressionManager::Shared& progressionManager::shared(Engine& engine) { return engine.slot<Shared>(); }

void progressionManager::reflect(Reflector& r) {
  r.field("attention", attention);
  r.field("uiTutorial", uiTutorial);
  r.field("tutorialUI", tutorialUI);
  r.field("pausebutton", pausebutton);
  r.field("levelSkills", levelSkills);
  r.field("skilltypeReduce", skilltypeReduce);
  r.field("baseSkill", baseSkill);
  r.field("baseSkillRequirement", baseSkillRequirement);
  r.field("UiIndicator", UiIndicator);
  r.cue("playerUIAppear", &progressionManager::playerUIAppear);
}

void progressionManager::bringUpNotification(GameObject& parentTogo) { placeMarker(parentTogo, 0.5f, 1.0f); }

// The marker becomes a child of the object it marks, shifted from that object's position. Null
// when no marker template is set. A caller that wants the marker gone later has to keep the
// result, as the equipment lesson does; markControl does not keep it.
GameObject* progressionManager::placeMarker(GameObject& parent, float dx, float dy) {
  if (!attention) return nullptr;
  GameObject& marker = attention->instantiate(scene(), &parent);
  marker.transform().setPosition(parent.transform().position() + Vec3{dx, dy, 0});
  return &marker;
}

void progressionManager::markControl(StoryHome& home, const std::string& name) {
  if (GameObject* control = home.namedControl(name)) bringUpNotification(*control);
}

// ---- story hunts ----

// Three hunts anywhere on maps 1-7, written after the state's "-1" as 3-digit codes.
std::vector<std::string> progressionManager::randomStoryHunts(int& state) {
  // The codes are collected as text behind the present state and stored only at the end, so a
  // state that cannot take all three stays unchanged.
  std::string text = std::to_string(state);
  std::vector<std::string> offer;
  Random& random = engine().random();
  for (int i = 1; i <= 3; ++i) {
    const int map = random.range(1, 8);
    const int hunt = random.range(1, kStoryHuntBound[static_cast<std::size_t>(map - 1)]);
    // The last digit is the map and the rest the hunt: hunt 3 on map 4 gives 34. The smallest code
    // is 11, so one leading zero is enough to reach three digits, "034" in the state, while the
    // offer carries the plain "34-1".
    const int code = hunt * 10 + map;
    offer.push_back(std::to_string(code) + "-" + std::to_string(i));
    text += (code < 100 ? "0" : "") + std::to_string(code);
  }
  // Three codes behind "-1" make ten digits and fit, the highest possible being -1254254254. The
  // offer is returned even if the state could not take it.
  if (const auto next = stateOf(text))
    state = *next;
  else
    log::error("story state {} cannot hold three more story hunts; kept as it is", state);
  return offer;
}

// The hunts to offer, as "code-number" texts, worked out from the story state. It may also change
// the state: a stage with nothing left moves on to the next, and past the last stage hunts are
// drawn at random and remembered in the state.
std::vector<std::string> progressionManager::determineTribueHunts(StoryBoard& board) {
  int* state = board.storyState();
  if (!state) return {};
  // A new player's first hunt is the training ground's; the board deals nothing before it (drawn
  // hunts written after a "0" would read as a staged state).
  if (*state == 0) return {};
  if (*state < 0) {
    const std::string text = std::to_string(*state);
    // A lone negative digit such as -1 has no hunts yet, so they are drawn now. With codes present
    // the same offer is rebuilt on each call: -1034127254 gives "34-1", "127-2" and "254-3".
    if (text.size() < 3) return randomStoryHunts(*state);
    std::vector<std::string> offer;
    for (std::size_t at = 2, k = 1; at + 3 <= text.size(); at += 3, ++k)
      offer.push_back(std::to_string(*TextParts::number<long long>(text.substr(at, 3))) + "-" + std::to_string(k));
    return offer;
  }
  const int stage = *state % 10;
  // A state without marks gives "0" here, not an empty text: 2 gives "0" and 52 gives "5". A row
  // numbered 0 therefore stays hidden until its stage has a first mark.
  const std::string marks = std::to_string(*state / 10);
  struct Row {
    int stage;
    std::string code, number;
  };
  // The number is kept as text because it is looked up among the marks as text; a faulty row is
  // logged and costs only itself.
  std::vector<Row> rows;
  for (const std::string& line : board.storyTable()) {
    const auto fields = TextParts::splitSkippingEmpty(line, '-');
    const auto rowStage = fields.size() == 3 ? TextParts::number<long long>(fields[0]) : std::nullopt;
    if (!rowStage || !TextParts::number<long long>(fields[1]) || !TextParts::number<long long>(fields[2])) {
      log::error("story table row \"{}\" is not stage-code-number; left out", line);
      continue;
    }
    rows.push_back({static_cast<int>(*rowStage), fields[1], fields[2]});
  }
  std::vector<std::string> offer;
  for (const Row& row : rows)
    if (row.stage == stage && marks.find(row.number) == std::string::npos) offer.push_back(row.code + "-" + row.number);
  if (!offer.empty()) return offer;
  // Nothing is left in this stage, so the next one is tried. Its row 0 is left out for the same
  // reason as above, as the new state will have no marks. Storing stage + 1 drops the old marks:
  // 5432 becomes 3.
  for (const Row& row : rows)
    if (row.stage == stage + 1 && row.number != "0") offer.push_back(row.code + "-" + row.number);
  if (!offer.empty()) {
    *state = stage + 1;
    return offer;
  }
  *state = -1;
  // The state is now -1, so this second call goes straight to the random draw and cannot recurse
  // again.
  return determineTribueHunts(board);
}

// ---- home start ----

void progressionManager::showStoryMessage(StoryHome& home, int message, int point) {
  // The menu opens even if the language table or the label is missing; only the text is then left
  // as it was. The point is what storyNext acts on, so of several messages shown in a row the last
  // one decides the step.
  const LanguageManger* language = scene().findObjectOfType<LanguageManger>();
  GameObject* text = home.tutorialMessage();
  if (language && text) language->setTutorialText(*text, message);
  home.openMenu(kTutorialMenu);
  storyPoint = point;
}

// Spends the experience gathered in hunts. Worn skills gain first, then the base skills are
// recomputed from the new levels, and a full base skill opens the next tree. Without a profile it
// returns before clearing the experience, which is kept for a later call.
void progressionManager::updateExperience(StoryHome& home) {
  Shared& flags = shared(engine());
  const auto profile = home.storyProfile();
  if (!profile) return;
  std::vector<int>& owned = profile->skillsOwned;
  std::vector<int>& equipped = profile->skillsEquipped;
  auto isBase = [&](int code) { return std::find(baseSkill.begin(), baseSkill.end(), code % 100) != baseSkill.end(); };
  const float x = static_cast<float>(flags.overallExperiencegained);

  // A skill code is level * 10000 + progress * 100 + index, and the tens digit of the index is its
  // tree: 23511 is level 2, progress 35, index 11 in tree 1.
  const std::vector<int> wornSkills = equipped;
  for (std::size_t at = 0; at < wornSkills.size(); ++at) {
    const int c = wornSkills[at];
    // Base skills follow the levels of the others and gain nothing directly; from level 5 a skill
    // no longer grows.
    if (isBase(c) || c > 49999) continue;
    const int level = c / 10000, progress = (c % 10000) / 100, index = c % 100, tree = index / 10;
    if (level < 1 || level > static_cast<int>(levelSkills.size()) || tree < 1 ||
        tree > static_cast<int>(skilltypeReduce.size())) {
      log::error("equipped skill code {} is not a skill; it gains nothing", c);
      continue;
    }
    // The product is cut to a whole number, so a small gain may add nothing. With a level factor
    // of 0.5, experience 100 and a tree factor of 0.5 the gain is 25, and 23511 becomes 26011.
    const int gained = static_cast<int>(levelSkills[static_cast<std::size_t>(level - 1)] * x *
                                        skilltypeReduce[static_cast<std::size_t>(tree - 1)]);
    const int q = progress + gained;
    // Progress stops at 98 because it has only two digits; from 99 on the skill rises one level
    // and starts at 0. Surplus is dropped, so one call gives at most one level: 23511 with a gain
    // of 70 becomes 30011.
    const int next = q <= 98 ? q * 100 + level * 10000 + index : (level + 1) * 10000 + index;
    equipped[at] = next;
    // The owned list holds the same code, so it is searched by the old value and changed along
    // with the worn one; otherwise the two lists would disagree about the skill.
    if (auto it = std::find(owned.begin(), owned.end(), c); it != owned.end()) *it = next;
  }

  // Summed after the gains above, so a level won just now already counts towards the base skills.
  int levels = 0;
  for (int c : owned)
    if (!isBase(c)) levels += c / 10000;

  // A copy is walked because the loop appends to the owned list. Entries are only added at the
  // end, so the position still fits when owned[at] is written.
  const std::vector<int> ownedSkills = owned;
  for (std::size_t at = 0; at < ownedSkills.size(); ++at) {
    const int i = ownedSkills[at] % 100;
    if (!isBase(ownedSkills[at])) continue;
    // An index below 10 gives -1, which becomes a huge unsigned value and is caught by the size
    // check on the next line.
    const std::size_t tree = static_cast<std::size_t>(i / 10 - 1);
    if (tree >= baseSkillRequirement.size() || baseSkillRequirement[tree] <= 0) continue;
    // The share of the required levels, capped at 100: 10 levels of 20 turn base skill 10 into
    // 5010, and a met requirement into 10010.
    const float f = std::min(static_cast<float>(levels) / static_cast<float>(baseSkillRequirement[tree]), 1.0f) * 100;
    owned[at] = i + static_cast<int>(f) * 100;
    if (f < 100) continue;
    // The next tree, with 3 as the last. A full base skill 30 points to itself, is found among the
    // owned skills and grants nothing. A full 10 gives h = 20 and grants 20 and the level 1 skills
    // 10021 to 10025.
    const int g = std::min(3, i / 10 + 1), h = g * 10;
    // Owned, not only worn: a base skill the player took off would otherwise be granted again
    // with its whole tree, twice over in the owned list.
    auto hasIndex = [h](const std::vector<int>& list) {
      return std::any_of(list.begin(), list.end(), [h](int c) { return c % 100 == h; });
    };
    if (hasIndex(equipped) || hasIndex(owned)) continue;
    equipped.push_back(h);
    for (int s : {h, h + 10001, h + 10002, h + 10003, h + 10004, h + 10005}) owned.push_back(s);
    if (g == 2) showStoryMessage(home, kSecondTreeMessage, 3);
    if (g == 3) showStoryMessage(home, kThirdTreeMessage, 4);
  }

  home.applyWornStatistics();
  // Cleared once spent, so that another call does not pay out the same hunt again.
  flags.overallExperiencegained = 0;
}

// Brings the home screen in line with the stored state: message, markers and waiting lessons. A
// negative state matches none of the stage tests, since its remainder is never above zero, and
// leaves only the scout check at the end.
void progressionManager::determineStoryProgression(StoryHome& home) {
  homeScreen = &home;
  const auto profile = home.storyProfile();
  if (!profile) return;
  const int s = profile->tutorialState;
  const std::string text = std::to_string(s);
  if (s == 0) showStoryMessage(home, kFirstMessage, 0);
  if (s == 1) showStoryMessage(home, kTutorialDoneMessage, 1);
  if (s == 13) showStoryMessage(home, kFirstSkillMessage, 2);
  if (s == 3 || s % 10 == 2) markControl(home, "BoardButton");
  // Stage 2 without mark 5: the equipment lesson is still open. State 2 starts it, 52 does not.
  if (s % 10 == 2 && text.find('5') == std::string::npos) {
    markControl(home, "EquipButton");
    startHubTutorial(1, kEquipmentLesson);
  }
  // 3 and 13 are stage 3 before its lessons begin: 3 only points to the board and 13 shows the
  // first skill message. From 123 on, each lesson whose mark is missing is started again, so 3123
  // starts all but the first.
  if (s % 10 == 3 && s != 3 && s != 13) {
    const std::string marks = std::to_string(s / 10);
    for (const HubLesson& lesson : kStageThreeLessons)
      if (marks.find(lesson.mark) == std::string::npos) {
        markControl(home, lesson.button);
        startHubTutorial(lesson.menu, lesson.kind);
      }
    startHubTutorial(-1, kCompletionWatcher);
  }
  // One entry whose leading number ends in 0 is enough, and the break keeps a second marker off
  // the same button. An empty entry has no fields and is passed over.
  for (const auto& entry : profile->huntSearch) {
    const auto fields = TextParts::splitSkippingEmpty(entry.value_or(""), '-');
    const auto value = fields.empty() ? std::nullopt : TextParts::number<long long>(fields[0]);
    if (value && *value % 10 == 0) {
      markControl(home, "ScoutButton");
      break;
    }
  }
}

// ---- the story's steps ----

void progressionManager::storyNext() {
  // Acts on the point left by showStoryMessage and does not change it, so a further call repeats
  // the same step.
  StoryHome* home = homeScreen.get();
  if (!home) return;
  Shared& flags = shared(engine());
  auto profile = home->storyProfile();
  switch (storyPoint) {
    case 0:
      home->startMapCardAlone(kTrainingCard);
      flags.tutorialInprogress = true;
      break;
    case 1: {
      if (!profile) return;
      profile->tutorialState = 2;
      markControl(*home, "BoardButton");
      markControl(*home, "EquipButton");
      // Both signals are cleared before the routines below begin to wait; a value left from
      // earlier clicks would end their waits at once.
      flags.turnOffUiTutorial = false;
      flags.buttonClicked = -1;
      TutorialHost* host = scene().findObjectOfType<TutorialHost>();
      if (GameObject* page = host ? overlayPage(host->tutorialParent(), 1) : nullptr) {
        if (GameObject* label = page->child(0)) setTutorialText(*label, kFirstOverlayMessage);
        startRoutine(listenforDismiss(page->parent()));
      }
      startHubTutorial(1, kEquipmentLesson);
      home->openMenu(kTutorialMenu);
      break;
    }
    case 2:
      if (!profile) return;
      UnlockfirstSkill(*profile);
      // Stage 3 with marks 1 and 2. The five lessons add one digit each, which makes the eight
      // characters the completion watcher waits for.
      profile->tutorialState = 123;
      for (const HubLesson& lesson : kStageThreeLessons) {
        markControl(*home, lesson.button);
        startHubTutorial(lesson.menu, lesson.kind);
      }
      startHubTutorial(-1, kCompletionWatcher);
      home->openMenu(kTutorialMenu);
      break;
    case 3:
    case 4: home->openMenu(kSkillsMenu); break;
    default: break;
  }
}

// Wears the first tree's base skill and adds it with five level 1 skills to the owned ones. The
// codes are appended without a search for existing ones, so a second run would double them.
void progressionManager::UnlockfirstSkill(StoryHome::Profile& player) {
  player.skillsEquipped.push_back(10);
  for (int s : {10, 10011, 10012, 10013, 10014, 10015}) player.skillsOwned.push_back(s);
}

Routine progressionManager::listenforDismiss(Ref<GameObject> uiscreen) {
  co_await until([this] { return shared(engine()).turnOffUiTutorial; });
  // The screen may have gone during the wait, so the reference is tested first.
  if (uiscreen) scene().destroy(*uiscreen);
}

// ---- the hub tutorials ----

bool progressionManager::signalled(Engine& engine, int equals) { return shared(engine).buttonClicked == equals; }

GameObject* progressionManager::overlayPage(GameObject& parent, int page) {
  if (!uiTutorial) return nullptr;
  GameObject& overlay = uiTutorial->instantiate(scene(), &parent);
  UiTutorial* pages = overlay.getComponent<UiTutorial>();
  GameObject* shown = pages ? pages->enable(page) : nullptr;
  if (!shown) {
    log::error("hub tutorial overlay has no page {}", page);
    scene().destroy(overlay);
    return nullptr;
  }
  // Callers look for labels below the returned object. Pages 2 and 4 are returned themselves and
  // hold a label inside each child; for the others it is the page's parent, whose first child is
  // the label.
  return page == 2 || page == 4 ? shown : shown->parent();
}

void progressionManager::setTutorialText(GameObject& label, int message) {
  if (const LanguageManger* language = scene().findObjectOfType<LanguageManger>())
    language->setTutorialText(label, message);
}

// A hub tutorial started again at a later home start would write its mark a second time (and a
// doubled mark would fill the completion watcher's eight characters early), so one waits per kind.
void progressionManager::startHubTutorial(int listeningButton, int kind) {
  // The insertion fails while a routine of this kind is waiting. The routine removes its kind as
  // its last act, after its mark is written.
  if (!waitingKinds_.insert(kind).second) return;
  startRoutine(listenForProgression(listeningButton, kind));
}

std::optional<StoryHome::Profile> progressionManager::currentProfile() {
  StoryHome* home = homeScreen.get();
  return home ? home->storyProfile() : std::nullopt;
}

// Writes a lesson's mark in front of the state: '3' turns 123 into 3123. Nothing happens if the
// story has meanwhile left the lesson's stage, so a late lesson cannot mark another one.
void progressionManager::addMark(int stage, char mark) {
  auto profile = currentProfile();
  if (!profile || profile->tutorialState <= 0 || profile->tutorialState % 10 != stage) return;
  const std::string text = std::to_string(profile->tutorialState);
  // The stage digit is left out of the search; otherwise mark '3' would be found in every state of
  // stage 3 and never be written.
  if (text.substr(0, text.size() - 1).find(mark) != std::string::npos) return;
  if (const auto next = stateOf(std::string(1, mark) + text))
    profile->tutorialState = *next;
  else
    log::error("story state {} cannot hold mark {}; kept as it is", profile->tutorialState, mark);
}

Routine progressionManager::listenForProgression(int listeningButton, int progressinIndexToAdd) {
  Engine& e = engine();
  const int kind = progressinIndexToAdd;
  if (listeningButton != -1) co_await until([&e, listeningButton] { return signalled(e, listeningButton); });
  // The overlay (or marker) a lesson shows, under the menu it explains.
  Ref<GameObject> shown;
  // Fetched only after the wait, since the home screen may have been replaced or removed by then.
  StoryHome* home = homeScreen.get();
  GameObject* panel = home ? home->menuPanel(listeningButton) : nullptr;
  if (kind == kEquipmentLesson) {
    // The bag tab first, then the fourth box of the list the bag fills.
    if (GameObject* tab = home ? home->namedControl("Equip/Items/Bag") : nullptr) shown = placeMarker(*tab, 1, 0);
    co_await until([&e] { return signalled(e, 31); });
    if (shown) scene().destroy(*shown);
    home = homeScreen.get();
    if (GameObject* box = home ? home->namedControl("Equip/Items/Grid/Box3") : nullptr) shown = placeMarker(*box, 0, 0);
    co_await until([&e] { return signalled(e, 41); });
    if (shown) scene().destroy(*shown);
    addMark(2, '5');
  } else if (kind == kCompletionWatcher) {
    // The profile is asked for again on each check; while there is none, the watcher goes on
    // waiting.
    co_await until([this] {
      const auto profile = currentProfile();
      return profile && std::to_string(profile->tutorialState).size() == 8;
    });
    if (StoryHome* h = homeScreen.get()) markControl(*h, "BoardButton");
  } else if (const HubLesson* lesson = [kind]() -> const HubLesson* {
               for (const HubLesson& l : kStageThreeLessons)
                 if (l.kind == kind) return &l;
               return nullptr;
             }()) {
    // page, first message, signal awaited (0: more than one equipped skill)
    struct Page {
      int page, message, signal;
    };
    // Kind 43, for example, shows page 4 with messages from 31 upwards and ends on signal 16. Kind
    // 33 has no signal and ends when a second skill is worn beside the base skill.
    const Page p = kind == 33   ? Page{2, 25, 0}
                   : kind == 43 ? Page{4, 31, 16}
                   : kind == 53 ? Page{3, 30, 14}
                   : kind == 63 ? Page{5, 33, 19}
                                : Page{6, 34, 15};
    if (GameObject* page = panel ? overlayPage(*panel, p.page) : nullptr) {
      shown = page->parent();
      if (p.page == 2 || p.page == 4) {
        for (std::size_t i = 0; i < page->childCount(); ++i)
          if (GameObject* label = page->child(i) ? page->child(i)->child(0) : nullptr)
            setTutorialText(*label, p.message + static_cast<int>(i));
      } else if (GameObject* label = page->child(0)) {
        setTutorialText(*label, p.message);
      }
    }
    if (p.signal == 0)
      co_await until([this] {
        const auto profile = currentProfile();
        return profile && profile->skillsEquipped.size() > 1;
      });
    else
      co_await until([&e, signal = p.signal] { return signalled(e, signal); });
    if (shown) scene().destroy(*shown);
    addMark(3, lesson->mark);
  }
  waitingKinds_.erase(kind);
}

// ---- the indicator labels ----

void progressionManager::playerUIAppear(float timeToStay) { startRoutine(indicatorsAppear(timeToStay)); }

Routine progressionManager::indicatorsAppear(float timeToStay) {
  std::vector<Ref<Transform>> labels;
  for (std::size_t i = 0; i < UiIndicator.size(); ++i) {
    // The message follows the slot, not the count of labels found: with slot 1 empty, slot 2 still
    // shows message 24.
    Ref<Transform> label = UiIndicator[i];
    if (!label) continue;
    label->gameObject().setActive(true);
    label->setLocalScale({0, 0, 1});
    if (GameObject* text = label->gameObject().child(0))
      setTutorialText(*text, kFirstIndicatorMessage + static_cast<int>(i));
    labels.push_back(label);
  }
  co_await easeIndicators(labels, 1);
  co_await seconds(timeToStay);
  co_await easeIndicators(labels, 0);
  for (const Ref<Transform>& label : labels)
    if (label) label->gameObject().setActive(false);
}

// Eases for a fixed time, whatever scale the labels reach by then.
Routine progressionManager::easeIndicators(const std::vector<Ref<Transform>>& labels, float target) {
  // One velocity for each label, carried from frame to frame by the smoothing. The list is only
  // referenced, so the caller has to await this routine and keep the list alive, as
  // indicatorsAppear does.
  std::vector<float> velocity(labels.size(), 0);
  for (double spent = 0; spent < kIndicatorGrowth; spent += engine().time().deltaTime()) {
    for (std::size_t i = 0; i < labels.size(); ++i)
      if (labels[i]) {
        const float s = mathf::smoothDamp(labels[i]->localScale().x, target, velocity[i], kIndicatorSmoothing,
                                          std::numeric_limits<float>::infinity(), engine().time().deltaTime());
        labels[i]->setLocalScale({s, s, 1});
      }
    co_await nextFrame();
  }
}

// ---- the in-hunt tutorial ----

void progressionManager::triggerTutorial() {
  log::info("tutorial start");
  if (pausebutton) pausebutton->setActive(false);
  startRoutine(tutorialRoutine());
}

// Runs the training hunt's lesson from the controls to the last target. Each step clears
// tutorialNext, shows its text and waits for the flag to be set. The interface can disappear
// during a wait, so it is tested again before the next step uses it.
Routine progressionManager::tutorialRoutine() {
  Engine& e = engine();
  Shared& flags = shared(e);
  TutorialHost* host = scene().findObjectOfType<TutorialHost>();
  co_await seconds(0.5);
  if (!host || !tutorialUI) {
    log::error("the in-hunt tutorial has no game manager or interface template; it cannot run");
    co_return;
  }
  GameObject& interfaceObject = tutorialUI->instantiate(scene(), &host->tutorialParent());
  interfaceObject.setActive(true);
  Ref<GameObject> ui = &interfaceObject;
  Ref<TutorialUi> tutorial = interfaceObject.getComponent<TutorialUi>();
  if (!tutorial) {
    log::error("the in-hunt tutorial's interface has no TutorialUi");
    scene().destroy(interfaceObject);
    co_return;
  }
  auto nextDone = [&flags] { return flags.tutorialNext; };
  auto text = [this](GameObject* label, int message) {
    if (label) setTutorialText(*label, message);
  };
  // The two phones are the third and fourth children of box 3. A missing box, child or component
  // gives null, and deviceText then skips the text.
  auto demonstration = [&tutorial](std::size_t i) -> tutorialDeviceUI* {
    RectTransform* panel = tutorial && tutorial->uiBoxes.size() > 3 ? tutorial->uiBoxes[3].get() : nullptr;
    GameObject* device = panel ? panel->gameObject().child(2 + i) : nullptr;
    return device ? device->getComponent<tutorialDeviceUI>() : nullptr;
  };
  auto deviceText = [&](std::size_t device, std::size_t entry, int message) {
    tutorialDeviceUI* d = demonstration(device);
    if (d && entry < d->texts.size() && d->texts[entry]) text(&d->texts[entry]->gameObject(), message);
  };
  // Unlike the phone lookup, this and setBoth use the interface without testing it, so callers
  // must have done so since the last wait.
  auto showDemonstrations = [&tutorial](bool on) {
    if (tutorial->uiBoxes.size() > 3 && tutorial->uiBoxes[3]) tutorial->uiBoxes[3]->gameObject().setActive(on);
  };
  auto setBoth = [&tutorial](const char* right, const char* left) {
    if (tutorial->device1) tutorial->device1->setBool(right, true);
    if (tutorial->device2) tutorial->device2->setBool(left, true);
  };
  const Vec2 screen = Input::of(e).screenSize();
  const float W = screen.x, H = screen.y;

  // The controls, shown on the two phones: run, roll, jump.
  tutorial->SetBoxMessage(3, 0, 0, 0, 0, 0);
  for (std::size_t d : {0u, 1u}) {
    deviceText(d, 1, 1);
    deviceText(d, 0, 2);
  }
  text(tutorial->SetBoxMessage(4, 0, 0, 0, 0, 0), 4);
  setBoth("RightRun", "LeftRun");
  flags.tutorialNext = false;
  tutorial->tutorialTrack = 0;
  co_await until(nextDone);

  flags.tutorialNext = false;
  if (!tutorial) co_return;
  text(tutorial->SetBoxMessage(4, 0, 0, 0, 0, 0), 7);
  for (std::size_t d : {0u, 1u}) deviceText(d, 0, 3);
  co_await until(nextDone);

  flags.tutorialNext = false;
  if (!tutorial) co_return;
  text(tutorial->SetBoxMessage(4, 0, 0, 0, 0, 0), 8);
  co_await until(nextDone);

  // The bow.
  if (!tutorial) co_return;
  showDemonstrations(false);
  flags.tutorialNext = false;
  log::info("attack tutorial start");
  // Hunt input is off while the bow is explained and comes back for the movement target, which the
  // player has to walk into.
  host->setHuntInput(false);
  host->resetLocalPlayer();
  tutorial->messageDisapper(0);
  tutorial->SetBoxMessage(3, 0, 0, 0, 0, 0);
  setBoth("ChangeControl2", "ChangeControl2");
  text(tutorial->SetBoxMessage(4, 0, 0, 0, 0, 0), 9);
  setBoth("RightAttack", "LeftAttack");
  tutorial->tutorialTrack = 2;
  TutorialUi::shared(e).abletoClicke = true;
  co_await until(nextDone);

  flags.tutorialNext = false;
  if (!tutorial) co_return;
  text(tutorial->SetBoxMessage(4, 0, 0, 0, 0, 0), 10);
  co_await until(nextDone);

  // The movement target: walk into it.
  flags.tutorialNext = false;
  if (!tutorial) co_return;
  showDemonstrations(false);
  host->setHuntInput(true);
  tutorial->createTarget(1, gameObject(), kMovementTarget);
  // Widths are scaled to a height of 900: on a 1920 by 1080 screen W / H * 900 is about 1600 and
  // the box gets a quarter, about 400. The hand's position is in fractions of the real screen
  // size, here 270 and 1680.
  text(tutorial->SetBoxMessage(0, 3, W / H * 900 * 0.25f, 900, 0, 0), 2);
  tutorial->handAppear(0, "1", H * 0.25f, W * 7 / 8);
  co_await until(nextDone);

  // The attack target: shoot it.
  flags.tutorialNext = false;
  if (!tutorial) co_return;
  tutorial->createTarget(2, gameObject(), kAttackTarget);
  text(tutorial->SetBoxMessage(0, 0, W / H * 900, 900, 0, 0), 14);
  tutorial->handDisappear(0);
  tutorial->handAppear(1, "3", H * 3 / 4, W * 3 / 8);
  // The count is class-wide and only grows: a second tutorial in the same run waits for a hit
  // of its own rather than passing on the first one's.
  const int reachedBefore = TutorialUi::shared(e).numberTargetReached;
  co_await until([&e, reachedBefore] { return TutorialUi::shared(e).numberTargetReached > reachedBefore; });

  if (pausebutton) pausebutton->setActive(true);
  // State 1 makes the next home start show the closing message, from which storyNext leads on to
  // stage 2.
  if (int* state = host->localTutorialState()) *state = 1;
  if (ui) scene().destroy(*ui);
  // Cleared before control returns to the host, so the tutorial no longer counts as running when
  // the host takes over.
  flags.tutorialInprogress = false;
  host->returnFromTutorial();
}

}  // namespace tf
