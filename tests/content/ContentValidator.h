#pragma once
// Checks a content folder the way the game will read it: every file through the game's own
// catalogue loaders, every index that one file gives into another, the four languages against
// each other, every interface cell the game reads, the hunt headers' codings, scouting and story
// references, and the monster prefabs that hunts name (once their class folder exists).
#include "game/data/ArmorInfo.h"
#include "game/data/BaitInfo.h"
#include "game/data/ConsumableInfo.h"
#include "game/data/HuntMonsterInfo.h"
#include "game/data/ScoutInfo.h"
#include "game/data/WeaponInfo.h"
#include "game/data/bookInfo.h"
#include "game/data/languageInfo.h"
#include "tests/content/ContentProblem.h"
#include "tests/content/ContentRules.h"
#include "tests/content/ItemEffectRecord.h"
#include "tests/content/MaterialRecord.h"
#include "tests/content/MonsterRecord.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tf {

class Engine;

class ContentValidator {
 public:
  ContentValidator(std::filesystem::path root, ContentRules rules);
  ~ContentValidator();

  std::vector<ContentProblem> run();
  // Prefabs that hunts name whose class folder does not exist (monsters the game has no template for).
  const std::set<std::string>& pendingPrefabs() const { return pending_; }

 private:
  struct Language {
    std::vector<ArmorInfo> armor;
    std::vector<WeaponInfo> weapons;
    std::vector<ConsumableInfo> consumables;
    std::vector<BaitInfo> baits;
    std::vector<bookInfo> book;
    std::vector<languageInfo> table;
  };
  struct Hunt {
    int difficulty = 0;
    std::vector<int> counts;
    std::vector<int> targets;               // from the language-1 texts
    std::vector<HuntMonsterInfo> monsters;  // own records, then the map's common ones
  };

  template <class T> std::optional<std::vector<T>> load(const std::string& path);
  void problem(const std::string& file, const std::string& record, const std::string& message);

  void loadDesign();
  void checkRoster();
  void checkMaterials();
  void checkEffects();
  void checkCatalogues(int L, const Language& lang);
  void checkRecipes(const std::string& file, const std::string& record, const std::string& text, int expected);
  void checkLanguagesAgree(int L, const Language& lang, const Language& first);
  void checkBook(int L, const Language& lang);
  void checkTable(int L, const Language& lang);
  void checkTexts(int L, const std::string& file, const std::string& record, const std::vector<std::string>& texts,
                  const std::vector<std::string>& english);
  void checkHunts();
  void checkHunt(int map, int local, const std::vector<HuntMonsterInfo>& common);
  void checkHuntMonsters(const std::string& file, const Hunt& hunt);
  void checkScouting();
  void checkBaitBook();
  void checkStory();

  const MonsterRecord* monsterByPrefab(const std::string& prefab) const;
  const MonsterRecord* monsterByMinion(const std::string& prefab) const;
  bool materialExists(int index) const { return materials_.count(index) > 0; }

  std::filesystem::path root_;
  ContentRules rules_;
  std::unique_ptr<Engine> engine_;
  std::vector<ContentProblem> problems_;
  std::set<std::string> pending_;

  std::vector<MonsterRecord> roster_;
  std::set<int> materials_;
  std::map<int, Language> languages_;
  std::map<int, std::map<int, Hunt>> hunts_;  // map -> local index -> hunt
  std::map<int, std::set<int>> scoutBaits_;   // bait -> monsters whose rows use it
};

}  // namespace tf
