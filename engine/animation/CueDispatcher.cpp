/*
 * Has an object's components list their entries through reflect(), one after another, and calls
 * the first cue entry with the wanted name.
 */
#include "engine/animation/CueDispatcher.h"

#include "engine/reflect/Reflector.h"
#include "engine/scene/GameObject.h"

namespace tf {

bool CueDispatcher::send(GameObject& go, std::string_view cue, const CueArg& arg) {
  for (Component* c : go.getComponents<Component>()) {
    Reflector r(c);
    c->reflect(r);
    // A plain field of the same name is passed over.
    for (const FieldEntry& e : r.entries())
      if (e.name == cue)
        if (const auto* access = std::get_if<CueAccess>(&e.access)) {
          access->call(arg);
          return true;
        }
  }
  return false;
}

}  // namespace tf
