#include "engine/scene/ComponentRegistry.h"

#include <stdexcept>

namespace tf {

const ComponentType& ComponentRegistry::addType(std::string name, std::type_index type,
                                                std::function<std::unique_ptr<Component>()> create) {
  auto it = byType_.find(type);
  if (it != byType_.end()) {
    if (it->second->name != name)
      throw std::logic_error("component class registered twice, as " + it->second->name + " and " + name);
    return *it->second;
  }
  if (byName_.count(name)) throw std::logic_error("two component classes named " + name);
  auto t = std::make_unique<ComponentType>(ComponentType{name, type, std::move(create)});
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
