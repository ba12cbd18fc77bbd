#pragma once
// One page of the skills menu: a base skill and its five skills. The page opens once the base
// skill is owned and then shows each skill's level and experience; its buttons equip and unequip
// skills within an allowance of two per open page, which the three pages count together.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace tf {

class Button;
class HomeScreenUi;
class PlayerState;
class Text;
class Transform;

class SkillsUi : public Component {
 public:
  // Counters the three pages share in one running game.
  struct Shared {
    int numberAbleToEquip = 0;  // two per open page
    int numberEquipped = 0;     // equipped skills of all three pages
  };
  static Shared& shared(Engine& engine);

  // Set in the scene.
  Ref<HomeScreenUi> home;
  std::vector<int> skillIndex;            // 0 the base skill's number, 1-5 the page's skills
  std::vector<Ref<Button>> skillButtons;  // button k - 1 shows skillIndex[k]
  std::vector<Ref<Text>> descriptions;    // the five skills' descriptions
  Ref<Text> equippedTex;                  // equipped "/" allowed; its parent shakes on a refusal
  Ref<GameObject> lockPage;               // covers a page whose base skill is not owned

  void reflect(Reflector& r) override;

  void setSkillsequippedOwned(bool start);
  void equip(int index);
  void shake(std::vector<Ref<Transform>> toShake, float time);

 private:
  PlayerState* player() const;
  bool showsEquipped(int index) const;
  void drawLock(const PlayerState& local);
};

}  // namespace tf
