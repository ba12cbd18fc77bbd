#pragma once
// Weak handle to a game object, transform or component. It reads as empty once its object is
// destroyed, so components may hold references across frames without owning anything.
#include "engine/scene/Object.h"

#include <memory>
#include <type_traits>

namespace tf {

class GameObject;

class RefBase {
 public:
  virtual ~RefBase() = default;
  Object* object() const {
    auto l = life_.lock();
    return l && !l->destroyed ? obj_ : nullptr;
  }
  explicit operator bool() const { return object() != nullptr; }
  void reset() {
    obj_ = nullptr;
    life_.reset();
  }
  // Points at o if it has the handle's type (a game object also offers its transform and its
  // first component of that type); false leaves the handle as it was.
  virtual bool assign(Object* o) = 0;

 protected:
  void set(Object* o) {
    obj_ = o;
    life_ = o ? o->life() : std::weak_ptr<ObjectLife>();
  }

 private:
  Object* obj_ = nullptr;
  std::weak_ptr<ObjectLife> life_;
};

// What a game object offers as a T (its transform or a component); defined with GameObject.
template <class T> T* offeredByObject(Object* o);

template <class T>
class Ref final : public RefBase {
 public:
  Ref() = default;
  Ref(T* p) { set(asObject(p)); }  // NOLINT: a raw pointer converts to a handle
  Ref(const Ref& o) : RefBase() { set(o.object()); }
  Ref& operator=(const Ref& o) {
    set(o.object());
    return *this;
  }
  Ref& operator=(T* p) {
    set(asObject(p));
    return *this;
  }

  T* get() const { return static_cast<T*>(object()); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

  bool assign(Object* o) override {
    if (!o) {
      reset();
      return true;
    }
    if (auto* t = dynamic_cast<T*>(o)) {
      set(t);
      return true;
    }
    if (T* t = offeredByObject<T>(o)) {
      set(t);
      return true;
    }
    return false;
  }

 private:
  static Object* asObject(T* p) { return p; }
};

}  // namespace tf
