#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace tf {

class Component;

struct ComponentType {
  std::string name;
  std::type_index type;
  std::function<std::unique_ptr<Component>()> create;
};

}  // namespace tf
