/*
 * Holds the component types of one engine, found by C++ type or by name. byType_ owns each entry
 * and byName_ points at the same one, so returned references stay good as more types are added.
 */
#include "engine/scene/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace tf {

std::string ComponentRegistry::className(const std::type_info& type) {
  int status = 0;
  // The demangler allocates with malloc, hence std::free as the deleter.
  // "tf::net::NetworkIdentity" is then cut after its last "::" to "NetworkIdentity".
  std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  if (status != 0 || !full) throw std::logic_error(std::string("cannot name component class ") + type.name());
  const std::string name = full.get();
  const auto colons = name.rfind("::");
  return colons == std::string::npos ? name : name.substr(colons + 2);
}

const ComponentType& ComponentRegistry::addType(std::string name, std::type_index type,
                                                std::function<std::unique_ptr<Component>()> create) {
  auto it = byType_.find(type);
  if (it != byType_.end()) {
    // Repeating a registration under the same name returns the first entry. A class that typeOf()
    // already filed under its C++ name can't be given another name later.
    if (it->second->name != name)
      throw std::logic_error("component class registered twice, as " + it->second->name + " and " + name);
    return *it->second;
  }
  if (byName_.count(name)) throw std::logic_error("two component classes named " + name);
  auto t = std::make_unique<ComponentType>(name, type, std::move(create));
  const ComponentType& ref = *t;
  byName_[name] = &ref;
  byType_.emplace(type, std::move(t));
  return ref;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second.get();
}

}  // namespace tf
