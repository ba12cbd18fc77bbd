#pragma once
// What the whole-game bot sees of the game: whether the hub or a hunt is on screen, whether the
// hub is still (nothing sliding), and the controls a player could press, each found by what it
// does and reachable only when nothing lies over it.
#include <optional>
#include <string>

namespace tf {
class Button;
class Engine;
class GameObject;
class HomeScreenUi;
class PlayerState;
class RectTransform;
class UiManager;
}  // namespace tf

namespace tf::app {

class HubView {
 public:
  HubView(Engine& engine, UiManager& ui) : engine_(engine), ui_(ui) {}

  Engine& engine() const { return engine_; }
  UiManager& ui() const { return ui_; }
  HomeScreenUi* home() const;  // the hub while it is up, its curtain open
  PlayerState* player() const;
  // The hub is up and no menu slides.
  bool still() const;

  // The first active, interactable button at or under `root` whose click calls `operation`
  // (with `argument` as its number, when given) and that a tap on its middle would reach.
  Button* buttonCalling(GameObject& root, const std::string& operation, std::optional<int> argument = {}) const;
  // The hub's own button that opens or closes menu `mode`.
  Button* menuButton(int mode) const;
  // A tap on the widget's middle lands on it (or on something inside it).
  bool reachable(const RectTransform& widget) const;

 private:
  Engine& engine_;
  UiManager& ui_;
};

}  // namespace tf::app
