#pragma once
// The component classes one engine can build by name (from prefabs) or copy (instantiate).
// Each module registers its classes explicitly; nothing registers itself at static start-up.
#include "engine/scene/ComponentType.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

namespace tf {

class ComponentRegistry {
 public:
  template <class T> const ComponentType& add(std::string name) {
    return addType(std::move(name), typeid(T), [] { return std::unique_ptr<Component>(new T()); });
  }
  // Each class under its own name, namespaces left out (net::NetworkIdentity as "NetworkIdentity"):
  // the names the assets use.
  template <class... T> void addByClassName() { (add<T>(className(typeid(T))), ...); }
  // The type of T, registered under its C++ name on first use if nobody named it.
  template <class T> const ComponentType& typeOf() {
    if (const ComponentType* t = find(std::type_index(typeid(T)))) return *t;
    return add<T>(typeid(T).name());
  }
  const ComponentType* find(std::string_view name) const;
  const ComponentType* find(std::type_index type) const;

 private:
  static std::string className(const std::type_info& type);
  const ComponentType& addType(std::string name, std::type_index type,
                               std::function<std::unique_ptr<Component>()> create);

  std::map<std::type_index, std::unique_ptr<ComponentType>> byType_;
  std::map<std::string, const ComponentType*, std::less<>> byName_;
};

}  // namespace tf
