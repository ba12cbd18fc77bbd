#pragma once
// The hunt's screen as the monsters know it: their hit-point panels, damage numbers and
// off-screen trackers, and their deaths for the in-hunt menu to count and pay.
#include "engine/math/Vec2.h"

#include <memory>
#include <vector>

namespace tf {

class Sprite;

class HuntHud {
 public:
  using Portrait = std::shared_ptr<const Sprite>;

  virtual ~HuntHud() = default;
  virtual int createEnemyPanel(Portrait enemy, bool boss) = 0;
  virtual void damageAppear(Vec2 position, int text, int index, float ratio) = 0;
  // The number just shown at `position` came from a critical hit: it looks and sounds so.
  virtual void criticalAppear(Vec2 position) = 0;
  // A kill's drops leave the monster at `from` for the local hunter.
  virtual void dropsFly(Vec2 from, const std::vector<int>& materials) = 0;
  virtual void enemyPanelDown(int index) = 0;
  virtual int trackerAppear(Portrait monsterTracked, bool side, int index) = 0;
  virtual void trackerDisappear(int side) = 0;
  virtual void clearPanels() = 0;
  virtual bool isHuntTarget(const Portrait& monster) const = 0;
  virtual bool countsKills() const = 0;  // there is an in-hunt menu to count and pay them
  virtual void countKill(const Portrait& monster, const std::vector<int>& materials, int money) = 0;
};

}  // namespace tf
