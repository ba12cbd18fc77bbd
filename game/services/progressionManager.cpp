#include "game/services/progressionManager.h"

#include "engine/assets/Prefab.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"
#include "game/data/TextParts.h"
#include "game/services/LanguageManger.h"
#include "game/services/StoryBoard.h"
#include "game/services/StoryHome.h"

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

// Local hunt indices a random story hunt is drawn from on maps 1-7 (1 up to the bound, exclusive).
constexpr std::array<int, 7> kStoryHuntBound{22, 22, 25, 26, 25, 22, 19};

// A story state written as text back into the profile's 32-bit integer; none if it does not fit.
std::optional<int> stateOf(const std::string& text) {
  const auto v = TextParts::number<long long>(text);
  if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*v);
}

}  // namespace

progressionManager::Shared& progressionManager::shared(Engine& engine) { return engine.slot<Shared>(); }

void progressionManager::reflect(Reflector& r) {
  r.field("attention", attention);
  r.field("levelSkills", levelSkills);
  r.field("skilltypeReduce", skilltypeReduce);
  r.field("baseSkill", baseSkill);
  r.field("baseSkillRequirement", baseSkillRequirement);
}

void progressionManager::triggerTutorial() { log::info("tutorial start"); }

void progressionManager::bringUpNotification(GameObject& parentTogo) {
  if (!attention) return;
  GameObject& marker = attention->instantiate(scene(), &parentTogo);
  marker.transform().setPosition(parentTogo.transform().position() + Vec3{0.5f, 1.0f, 0});
}

void progressionManager::markControl(StoryHome& home, const std::string& name) {
  if (GameObject* control = home.namedControl(name)) bringUpNotification(*control);
}

// ---- story hunts ----

// Three hunts anywhere on maps 1-7, written after the state's "-1" as 3-digit codes.
std::vector<std::string> progressionManager::randomStoryHunts(int& state) {
  std::string text = std::to_string(state);
  std::vector<std::string> offer;
  Random& random = engine().random();
  for (int i = 1; i <= 3; ++i) {
    const int map = random.range(1, 8);
    const int hunt = random.range(1, kStoryHuntBound[static_cast<std::size_t>(map - 1)]);
    const int code = hunt * 10 + map;
    offer.push_back(std::to_string(code) + "-" + std::to_string(i));
    text += (code < 100 ? "0" : "") + std::to_string(code);
  }
  if (const auto next = stateOf(text))
    state = *next;
  else
    log::error("story state {} cannot hold three more story hunts; kept as it is", state);
  return offer;
}

std::vector<std::string> progressionManager::determineTribueHunts(StoryBoard& board) {
  int* state = board.storyState();
  if (!state) return {};
  // A new player's first hunt is the training ground's; the board deals nothing before it (drawn
  // hunts written after a "0" would read as a staged state).
  if (*state == 0) return {};
  if (*state < 0) {
    const std::string text = std::to_string(*state);
    if (text.size() < 3) return randomStoryHunts(*state);
    std::vector<std::string> offer;
    for (std::size_t at = 2, k = 1; at + 3 <= text.size(); at += 3, ++k)
      offer.push_back(std::to_string(*TextParts::number<long long>(text.substr(at, 3))) + "-" + std::to_string(k));
    return offer;
  }
  const int stage = *state % 10;
  const std::string marks = std::to_string(*state / 10);
  struct Row {
    int stage;
    std::string code, number;
  };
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
  for (const Row& row : rows)
    if (row.stage == stage + 1 && row.number != "0") offer.push_back(row.code + "-" + row.number);
  if (!offer.empty()) {
    *state = stage + 1;
    return offer;
  }
  *state = -1;
  return determineTribueHunts(board);
}

// ---- home start ----

void progressionManager::showStoryMessage(StoryHome& home, int message, int point) {
  const LanguageManger* language = scene().findObjectOfType<LanguageManger>();
  GameObject* text = home.tutorialMessage();
  if (language && text) language->setTutorialText(*text, message);
  home.openMenu(kTutorialMenu);
  storyPoint = point;
}

void progressionManager::updateExperience(StoryHome& home) {
  Shared& flags = shared(engine());
  const auto profile = home.storyProfile();
  if (!profile) return;
  std::vector<int>& owned = profile->skillsOwned;
  std::vector<int>& equipped = profile->skillsEquipped;
  auto isBase = [&](int code) { return std::find(baseSkill.begin(), baseSkill.end(), code % 100) != baseSkill.end(); };
  const float x = static_cast<float>(flags.overallExperiencegained);

  const std::vector<int> wornSkills = equipped;
  for (std::size_t at = 0; at < wornSkills.size(); ++at) {
    const int c = wornSkills[at];
    if (isBase(c) || c > 49999) continue;
    const int level = c / 10000, progress = (c % 10000) / 100, index = c % 100, tree = index / 10;
    if (level < 1 || level > static_cast<int>(levelSkills.size()) || tree < 1 ||
        tree > static_cast<int>(skilltypeReduce.size())) {
      log::error("equipped skill code {} is not a skill; it gains nothing", c);
      continue;
    }
    const int gained = static_cast<int>(levelSkills[static_cast<std::size_t>(level - 1)] * x *
                                        skilltypeReduce[static_cast<std::size_t>(tree - 1)]);
    const int q = progress + gained;
    const int next = q <= 98 ? q * 100 + level * 10000 + index : (level + 1) * 10000 + index;
    equipped[at] = next;
    if (auto it = std::find(owned.begin(), owned.end(), c); it != owned.end()) *it = next;
  }

  int levels = 0;
  for (int c : owned)
    if (!isBase(c)) levels += c / 10000;

  const std::vector<int> ownedSkills = owned;
  for (std::size_t at = 0; at < ownedSkills.size(); ++at) {
    const int i = ownedSkills[at] % 100;
    if (!isBase(ownedSkills[at])) continue;
    const std::size_t tree = static_cast<std::size_t>(i / 10 - 1);
    if (tree >= baseSkillRequirement.size() || baseSkillRequirement[tree] <= 0) continue;
    const float f = std::min(static_cast<float>(levels) / static_cast<float>(baseSkillRequirement[tree]), 1.0f) * 100;
    owned[at] = i + static_cast<int>(f) * 100;
    if (f < 100) continue;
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
  flags.overallExperiencegained = 0;
}

// The hub tutorials' overlays and their watchers come with the tutorial screens; this places the
// story message and the markers they start from.
void progressionManager::determineStoryProgression(StoryHome& home) {
  const auto profile = home.storyProfile();
  if (!profile) return;
  const int s = profile->tutorialState;
  const std::string text = std::to_string(s);
  if (s == 0) showStoryMessage(home, kFirstMessage, 0);
  if (s == 1) showStoryMessage(home, kTutorialDoneMessage, 1);
  if (s == 13) showStoryMessage(home, kFirstSkillMessage, 2);
  if (s == 3 || s % 10 == 2) markControl(home, "BoardButton");
  if (s % 10 == 2 && text.find('5') == std::string::npos) markControl(home, "EquipButton");
  if (s % 10 == 3 && s != 3 && s != 13) {
    const std::string marks = std::to_string(s / 10);
    const std::pair<char, const char*> rows[] = {
        {'3', "SkillButton"}, {'4', "ScoutButton"}, {'5', "CraftButton"}, {'6', "BookButton"}, {'7', "ShopButton"}};
    for (const auto& [mark, button] : rows)
      if (marks.find(mark) == std::string::npos) markControl(home, button);
  }
  for (const auto& entry : profile->huntSearch) {
    const auto fields = TextParts::splitSkippingEmpty(entry.value_or(""), '-');
    const auto value = fields.empty() ? std::nullopt : TextParts::number<long long>(fields[0]);
    if (value && *value % 10 == 0) {
      markControl(home, "ScoutButton");
      break;
    }
  }
}

}  // namespace tf
