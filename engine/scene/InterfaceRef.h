#pragma once
// A weak handle to a component through one of the interfaces it implements: reads as empty once
// the component is destroyed, like Ref<T>, for callers that know the interface only.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace tf {

template <class I> class InterfaceRef {
 public:
  InterfaceRef() = default;
  InterfaceRef(I* p) : ptr_(p), owner_(dynamic_cast<Component*>(p)) {}  // NOLINT: a raw pointer converts to a handle

  I* get() const { return owner_ ? ptr_ : nullptr; }
  I* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  I* ptr_ = nullptr;
  Ref<Component> owner_;
};

}  // namespace tf
