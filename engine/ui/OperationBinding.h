#pragma once
// "Call operation X on component C with this literal": what a button's click does, as the
// interface prefab binds it. The call goes through the target's reflect() cues, so the
// argument reaches an operation taking nothing, an int, a float or a text.
//   {"target": "@Game:UiManager", "operation": "MenuAppear", "intArgument": 3}
#include "engine/scene/Ref.h"

#include <string>

namespace tf {

class Component;
class Reflector;

struct OperationBinding {
  Ref<Component> target;
  std::string operation;
  int intArgument = 0;
  float floatArgument = 0;
  std::string textArgument;

  void reflect(Reflector& r);
  // False, and an error in the log naming `caller`, when the target is gone or lists no
  // operation of that name.
  bool invoke(const std::string& caller) const;
};

}  // namespace tf
