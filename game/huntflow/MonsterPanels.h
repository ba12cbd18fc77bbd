#pragma once
// The hunt HUD's monster hit-point panels along the top of the screen and the floating damage
// numbers that shake them. A panel keeps its index for the whole hunt: closing one hides it
// and slides the later ones over, but it stays in the lists. The routines run on the manager.
// A critical hit's number grows larger, in its own colour, with its own sound.
#include "engine/math/Vec2.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace tf {

class AudioSource;
class GameObject;
class Prefab;
class Reflector;
class Slider;
class Sprite;
class UiManager;

class MonsterPanels {
 public:
  // Set in the scene.
  std::shared_ptr<const Prefab> damage;      // floating damage number
  std::shared_ptr<const Prefab> enemyPanel;  // monster hit-point panel
  Ref<AudioSource> criticalSound;            // played as a critical hit's number appears

  // Run time, one entry per panel of the hunt.
  std::vector<Ref<Slider>> enemyPanels;
  std::vector<bool> enemyBossCount;
  bool panelDownInProgress = false;  // panels close one at a time, or the slides would not add up

  explicit MonsterPanels(UiManager& ui) : ui_(ui) {}

  void reflect(Reflector& r);

  int create(std::shared_ptr<const Sprite> enemy, bool boss);
  void setHp(int index, float ratio);
  void showDamage(Vec2 position, int text, int index, float ratio);
  // Turns the number just shown at `position` into a critical one, if it is still there.
  void markCritical(Vec2 position);
  void close(int index);
  void clear();

 private:
  // Where a new panel goes: from the right edge, left of every panel still shown.
  float nextX(float aspect) const;
  Slider* panelAt(int index) const;
  Routine grow(Ref<GameObject> panel, float target);
  struct NumberLook {
    float size = 1;  // full scale of the number
  };
  Routine number(Ref<GameObject> number, std::shared_ptr<NumberLook> look, int index, float ratio);
  Routine closing(int index);

  UiManager& ui_;
  // The latest number, where it was asked for, and its look, for a critical hit to restyle.
  Ref<GameObject> latest_;
  Vec2 latestAt_;
  std::shared_ptr<NumberLook> latestLook_;
};

}  // namespace tf
