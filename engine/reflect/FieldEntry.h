#pragma once
// One asset-set field, reference, nested record or animation cue of a component, as listed by
// its reflect(). Prefab loading, instantiation and cue dispatch all work from these entries.
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

namespace tf {

class Object;
class Reflector;

using ValuePtr =
    std::variant<int*, float*, bool*, std::string*, Vec2*, Vec3*, Color*, std::vector<int>*, std::vector<float>*,
                 std::vector<std::string>*, std::vector<Vec2>*, std::vector<Vec3>*, std::vector<Color>*>;

// A reference field: what it points at, and pointing it at an object (false when the object
// is not, and offers no, object of the field's type; null empties it).
struct RefAccess {
  std::function<Object*()> get;
  std::function<bool(Object*)> assign;
};

struct RefListAccess {
  std::function<std::size_t()> size;
  std::function<void(std::size_t)> resize;
  std::function<RefAccess(std::size_t)> at;
};

// Assets are shared, immutable and typed; the entry erases the type for the loaders.
struct AssetAccess {
  std::type_index type;
  bool list = false;
  std::function<std::size_t()> size;
  std::function<void(std::size_t)> resize;
  std::function<std::shared_ptr<const void>(std::size_t)> get;
  std::function<void(std::size_t, std::shared_ptr<const void>)> set;
};

struct RecordAccess {
  bool list = false;
  std::function<std::size_t()> size;
  std::function<void(std::size_t)> resize;
  std::function<void(std::size_t, Reflector&)> visit;
};

// The literal an animation event or a button carries; the cue picks the part its signature
// asks for. A button may also pass a scene object.
struct CueArg {
  int intValue = 0;
  float floatValue = 0;
  std::string text;
  Object* object = nullptr;
};

struct CueAccess {
  std::function<void(const CueArg&)> call;
};

struct FieldEntry {
  std::string_view name;
  std::variant<ValuePtr, RefAccess, RefListAccess, AssetAccess, RecordAccess, CueAccess> access;
};

}  // namespace tf
