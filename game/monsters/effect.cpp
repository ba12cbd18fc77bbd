/*
 * Registers a cue by name that destroys the object carrying this component.
 */
#include "game/monsters/effect.h"

#include "engine/reflect/Reflector.h"
#include "engine/scene/Scene.h"

namespace tf {

void effect::reflect(Reflector& r) { r.cue("destoryObject", &effect::destoryObject); }

void effect::destoryObject() { scene().destroy(gameObject()); }

}  // namespace tf
