#pragma once
// The hunt's targets on the HUD while it is played: each target's picture with its
// hunted/needed count, as the in-hunt menu counts the kills. A count that rises pops, and a
// target done turns its count to the done colour. Hidden slots follow the menu's empty ones,
// and the element reaches from its left edge to the last slot in use.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>
#include <vector>

namespace tf {

class Image;
class IngameMenu;

class HuntObjectives : public Component {
 public:
  static constexpr float kPop = 1.35f;  // scale a rising count jumps to before settling

  // Set in the asset.
  Ref<IngameMenu> menu;
  std::vector<Ref<Image>> slots;  // target pictures; child 0 of each is its count text
  float slotWidth = 140;          // canvas units a slot takes
  float padding = 30;             // beyond the slots

  void reflect(Reflector& r) override;
  void update() override;

 private:
  bool show(std::size_t slot);  // true when the slot is in use

  std::array<int, 3> shownHunted_{-1, -1, -1}, shownNeeded_{-1, -1, -1};
  std::array<float, 3> pop_{};  // scale above 1 still to settle, per slot
};

}  // namespace tf
