#pragma once
// "Call operation X on component C with this literal": what a button's click does, as the
// interface prefab binds it. The call goes through the target's reflect() cues, so the
// argument reaches an operation taking nothing, an int, a float, a text or a scene object (the
// object argument, or what it offers: its transform or a component).
//   {"target": "@Game:UiManager", "operation": "MenuAppear", "intArgument": 3}
//   {"target": "@:HomeScreenUi", "operation": "removeAttention", "objectArgument": "@EquipButton"}
#include "engine/scene/Ref.h"

#include <string>

namespace tf {

class Component;
class GameObject;
class Reflector;

struct OperationBinding {
  Ref<Component> target;
  std::string operation;
  int intArgument = 0;
  float floatArgument = 0;
  std::string textArgument;
  Ref<GameObject> objectArgument;

  void reflect(Reflector& r);
  // False, and an error in the log naming `caller`, when the target is gone or lists no
  // operation of that name.
  bool invoke(const std::string& caller) const;
};

}  // namespace tf
