#pragma once
// Weak handle to a game object, transform or component. It reads as empty once its object is
// destroyed, so components may hold references across frames without owning anything.
// Holding a Ref<T> needs only a declaration of T; reflection does the type checks where the
// component lists its fields.
#include "engine/scene/Object.h"

#include <memory>

namespace tf {

// What a game object offers as a T (its transform or a component); defined with GameObject.
template <class T> T* offeredByObject(Object* o);

template <class T> class Ref {
 public:
  Ref() = default;
  Ref(T* p) { set(p); }  // NOLINT: a raw pointer converts to a handle
  Ref& operator=(T* p) {
    set(p);
    return *this;
  }

  T* get() const {
    auto l = life_.lock();
    return l && !l->destroyed ? ptr_ : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void reset() {
    ptr_ = nullptr;
    life_.reset();
  }

 private:
  void set(T* p) {
    ptr_ = p;
    if (p)
      life_ = p->life();
    else
      life_.reset();
  }

  T* ptr_ = nullptr;
  std::weak_ptr<ObjectLife> life_;
};

}  // namespace tf
