#pragma once
// Routes each frame's touches to the widgets of one running game, right after the input is
// read: a press goes to the topmost widget under the finger that takes touches (active,
// enabled, a raycast target; later siblings and higher canvases lie on top), and from there
// to the first component up the tree that handles it. A finger that moves dragThreshold
// pixels from its press starts a drag, which takes the finger from a different press handler
// (a button inside a dragged carousel is not clicked). A finger that comes down on a press or
// drag handler is claimed in the input for its whole life, so the world does not see it too.
// A turn of the mouse wheel is a whole drag of its pixels for the drag handler under the
// pointer. Keeps the current selection.
#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace tf {

class Component;
class Engine;
class GameObject;
struct PointerEvent;
struct Touch;
struct WheelTurn;

class EventSystem {
 public:
  // The engine's event system; the first call installs its frame hook, after the input's.
  static EventSystem& of(Engine& engine);
  static constexpr int kWheelFinger = -1;  // the finger id of a wheel turn's drag

  GameObject* currentSelection() const;
  void setSelection(GameObject* go);
  void clearSelection() { setSelection(nullptr); }
  float dragThreshold() const { return dragThreshold_; }
  void setDragThreshold(float pixels) { dragThreshold_ = pixels; }

  GameObject* raycast(Vec2 pixels) const;

  void update();

 private:
  struct Pointer {
    int finger = 0;
    Ref<Component> press;
    Ref<Component> drag;
    bool dragging = false;
    Vec2 pressPosition, last;
  };
  void began(const Touch& t);
  void follow(Pointer& p, const Touch& t);
  void wheel(const WheelTurn& w);

  Engine* engine_ = nullptr;
  std::vector<Pointer> pointers_;
  Ref<GameObject> selection_;
  float dragThreshold_ = 10;
};

}  // namespace tf
