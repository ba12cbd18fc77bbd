/*
 * One catalogue record of three texts and two numbers, which reflect() binds to keys spelled
 * exactly like the members.
 */
#pragma once
#include "engine/reflect/Reflector.h"

#include <string>

namespace tf {

struct bookInfo {
  std::string name;
  std::string effect;
  std::string drop;
  int type = 0;
  int index = 0;

  void reflect(Reflector& r) {
    r.field("name", name);
    r.field("effect", effect);
    r.field("drop", drop);
    r.field("type", type);
    r.field("index", index);
  }
};

}  // namespace tf
