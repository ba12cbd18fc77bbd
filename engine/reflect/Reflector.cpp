/*
 * Finds entries by linear scan, so the first of duplicate names wins.
 */
#include "engine/reflect/Reflector.h"

namespace tf {

const FieldEntry* Reflector::find(std::string_view name) const {
  for (const FieldEntry& e : entries_)
    if (e.name == name) return &e;
  return nullptr;
}

}  // namespace tf
