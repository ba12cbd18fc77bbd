/*
 * Calls an operation by name on a bound component. The component is reflected afresh on each call,
 * so nothing about it is cached between calls.
 */
#include "engine/ui/OperationBinding.h"

#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/scene/Component.h"

namespace tf {

void OperationBinding::reflect(Reflector& r) {
  r.field("target", target);
  r.field("operation", operation);
  r.field("intArgument", intArgument);
  r.field("floatArgument", floatArgument);
  r.field("textArgument", textArgument);
  r.field("objectArgument", objectArgument);
}

bool OperationBinding::invoke(const std::string& caller) const {
  Component* c = target.get();
  if (!c) {
    log::error("{}: the target of \"{}\" is missing", caller, operation);
    return false;
  }
  Reflector r(c);
  c->reflect(r);
  const FieldEntry* e = r.find(operation);
  // Finding the name is not enough: an entry that is a plain field and not a cue is reported as
  // missing too.
  const auto* cue = e ? std::get_if<CueAccess>(&e->access) : nullptr;
  if (!cue) {
    log::error("{}: {} on \"{}\" has no operation \"{}\"", caller, c->typeName(), c->gameObject().name(), operation);
    return false;
  }
  // The four arguments travel together, whichever of them the operation uses.
  cue->call(CueArg{intArgument, floatArgument, textArgument, objectArgument.get()});
  return true;
}

}  // namespace tf
