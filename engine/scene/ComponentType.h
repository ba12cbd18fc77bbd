#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace tf {

class Component;

// A small number per class that components are looked up as, handed out on first use.
namespace castIds {
inline std::size_t next() {
  static std::atomic<std::size_t> count{0};
  return count++;
}
template <class T> std::size_t of() {
  static const std::size_t id = next();
  return id;
}
}  // namespace castIds

struct ComponentType {
  ComponentType(std::string n, std::type_index t, std::function<std::unique_ptr<Component>()> c)
      : name(std::move(n)), type(t), create(std::move(c)) {}

  std::string name;
  std::type_index type;
  std::function<std::unique_ptr<Component>()> create;

  // A component of exactly this type as a T, or null. Every component of one type holds a T at
  // the same offset (or none), so the cast is worked out once per type and target and kept:
  // look-ups by type are made every frame, and a cast per candidate was most of the frame.
  template <class T> T* cast(Component* c) const {
    const std::size_t id = castIds::of<T>();
    if (id >= offsets_.size()) offsets_.resize(id + 1, kUnknown);
    std::ptrdiff_t& at = offsets_[id];
    if (at == kUnknown) {
      T* t = dynamic_cast<T*>(c);
      at = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNone;
      return t;
    }
    return at == kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + at);
  }

 private:
  static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN, kNone = PTRDIFF_MIN + 1;
  mutable std::vector<std::ptrdiff_t> offsets_;
};

}  // namespace tf
