#pragma once
// What the whole-game bot works towards between hunts: of the armour and bows it may craft or
// upgrade, the one whose recipe lacks the fewest materials. The monster book tells which monsters
// drop those materials and which baits draw those monsters, so that the hunt choice, the shop and
// the scouts can follow the goal as a player reading the book would.
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tf {
class Assets;
class EquipmentCatalogues;
class Huntinfo;
class PlayerState;
}  // namespace tf

namespace tf::app {

class CraftGoal {
 public:
  // Looks again at what the profile may craft and holds.
  void update(Assets& assets, const EquipmentCatalogues& catalogues, const PlayerState& player);

  bool any() const { return !lacking_.empty(); }
  const std::string& describe() const { return what_; }
  // How many of the hunt's target monsters drop a material the goal lacks.
  int targetsDropping(const Huntinfo& hunt) const;
  // How many of the monsters the bait draws drop a material the goal lacks.
  int drawnDropping(int bait) const;
  // A hunt's place in the bot's order, lowest first: one lost before after the others, then its
  // stars less its targets that drop what the goal lacks, then its targets that drop none of it.
  std::array<int, 3> huntOrder(const Huntinfo& hunt, int losses) const;

 private:
  void readBook(Assets& assets, int language);

  int bookLanguage_ = 0;
  std::map<int, std::vector<int>> drops_;  // monster -> the materials it drops
  std::map<int, std::vector<int>> draws_;  // bait -> the monsters it draws
  std::map<int, int> lacking_;             // material -> amount still needed
  std::set<int> wanted_;                   // monsters dropping a lacking material
  std::string what_;
};

}  // namespace tf::app
