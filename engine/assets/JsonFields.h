#pragma once
// Internal to the asset loaders: writes JSON values into reflected entries. Includes the JSON
// library, so only loader sources include it.
#include "engine/reflect/Reflector.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace tf {

class Assets;
class Object;

struct JsonFieldContext {
  std::string where;                                        // "prefab X, object Y" for errors
  bool strict = false;                                      // unknown keys are errors
  Assets* assets = nullptr;                                 // null: asset fields refused
  std::function<Object*(const std::string& path)> resolve;  // "@A/B:Type"; null: refs refused
};

// Throws AssetError naming the field on a wrong type, an unknown key (when strict) or a
// reference that does not resolve.
void applyJsonFields(const nlohmann::json& object, const Reflector& fields, const JsonFieldContext& ctx);

}  // namespace tf
