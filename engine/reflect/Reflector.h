/*
 * Turns each registered member into a FieldEntry that hides its type behind a pointer or a set of
 * lambdas, so a loader can size, read and write it generically. The entries refer to the members
 * and do not copy them: the reflected object must stay alive and in place while they are used.
 * Names are kept as views too, so they should be string literals.
 */
#pragma once
// Collects what a component's (or a record's) reflect() names: fields by their exact asset
// names, references to objects and components, assets, nested records and animation cues.
#include "engine/log/Log.h"
#include "engine/reflect/FieldEntry.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace tf {

class Component;

class Reflector {
 public:
  // A null self is enough for something that lists only fields and records; cue needs the
  // component, because it binds its calls to it.
  explicit Reflector(Component* self = nullptr) : self_(self) {}

  // Debian's formatter misreads requires-clauses.
  // clang-format off
  template <class V>
    requires std::is_constructible_v<ValuePtr, V*>
  void field(const char* name, V& v) {
    entries_.push_back({name, ValuePtr(&v)});
  }
  // Enums are exposed as int storage, so the underlying type must be exactly int: writing through
  // an int pointer would overrun a one-byte enum. The number written is not checked against the
  // enumerators.
  template <class E>
    requires std::is_enum_v<E> && std::is_same_v<std::underlying_type_t<E>, int>
  void field(const char* name, E& v) {
    entries_.push_back({name, ValuePtr(reinterpret_cast<int*>(&v))});
  }
  // clang-format on
  template <class T> void field(const char* name, Ref<T>& r) { entries_.push_back({name, refAccess(r)}); }
  // at(i) hands out access bound to the element itself, so resize first and fetch afterwards:
  // growing the vector can move its elements and leave earlier accesses dangling.
  template <class T> void field(const char* name, std::vector<Ref<T>>& v) {
    entries_.push_back({name, RefListAccess{[&v] { return v.size(); }, [&v](std::size_t n) { v.resize(n); },
                                            [&v](std::size_t i) { return refAccess(v[i]); }}});
  }
  // A single asset poses as a list of one: size is 1, resize does nothing and the index is
  // ignored, so loaders can treat both forms alike.
  template <class T> void field(const char* name, std::shared_ptr<const T>& a) {
    entries_.push_back({name, AssetAccess{typeid(T), false, [] { return std::size_t{1}; }, [](std::size_t) {},
                                          [&a](std::size_t) { return std::shared_ptr<const void>(a); },
                                          [&a](std::size_t, std::shared_ptr<const void> p) {
                                            // The cast is unchecked, so the caller must match the
                                            // asset against the entry's type before setting it.
                                            a = std::static_pointer_cast<const T>(p);
                                          }}});
  }
  template <class T> void field(const char* name, std::vector<std::shared_ptr<const T>>& v) {
    entries_.push_back(
        {name, AssetAccess{typeid(T), true, [&v] { return v.size(); }, [&v](std::size_t n) { v.resize(n); },
                           [&v](std::size_t i) { return std::shared_ptr<const void>(v[i]); },
                           [&v](std::size_t i, std::shared_ptr<const void> p) {
                             v[i] = std::static_pointer_cast<const T>(p);
                           }}});
  }
  // A nested plain struct with its own reflect(Reflector&).
  template <class R> void record(const char* name, R& r) {
    entries_.push_back({name, RecordAccess{false, [] { return std::size_t{1}; }, [](std::size_t) {},
                                           [&r](std::size_t, Reflector& inner) { r.reflect(inner); }}});
  }
  // visit lists one element into the caller's inner reflector. Those inner entries point into the
  // element, so they go stale when the vector is resized.
  template <class R> void records(const char* name, std::vector<R>& v) {
    entries_.push_back({name, RecordAccess{true, [&v] { return v.size(); }, [&v](std::size_t n) { v.resize(n); },
                                           [&v](std::size_t i, Reflector& inner) { v[i].reflect(inner); }}});
  }

  // C is deduced from the class that declares fn, which may be a base of the component. The cast
  // is unchecked, so self_ must really be a C.
  template <class C> void cue(const char* name, void (C::*fn)()) {
    C* c = static_cast<C*>(self_);
    entries_.push_back({name, CueAccess{[c, fn](const CueArg&) { (c->*fn)(); }}});
  }
  template <class C> void cue(const char* name, void (C::*fn)(int)) {
    C* c = static_cast<C*>(self_);
    entries_.push_back({name, CueAccess{[c, fn](const CueArg& a) { (c->*fn)(a.intValue); }}});
  }
  template <class C> void cue(const char* name, void (C::*fn)(float)) {
    C* c = static_cast<C*>(self_);
    entries_.push_back({name, CueAccess{[c, fn](const CueArg& a) { (c->*fn)(a.floatValue); }}});
  }
  template <class C> void cue(const char* name, void (C::*fn)(const std::string&)) {
    C* c = static_cast<C*>(self_);
    entries_.push_back({name, CueAccess{[c, fn](const CueArg& a) { (c->*fn)(a.text); }}});
  }
  // The passed object as a T, or what a passed game object offers as one (its transform or a
  // component); a call without one is refused in the log.
  // clang-format off
  template <class C, class T>
    requires std::is_base_of_v<Object, T>
  void cue(const char* name, void (C::*fn)(T&)) {
    C* c = static_cast<C*>(self_);
    // The argument is resolved at each call, not at registration, so one cue can serve different
    // objects.
    entries_.push_back({name, CueAccess{[c, fn, name](const CueArg& a) {
                          T* t = dynamic_cast<T*>(a.object);
                          if (!t && a.object) t = offeredByObject<T>(a.object);
                          if (t)
                            (c->*fn)(*t);
                          else
                            log::error("\"{}\" needs an object argument that offers what it takes", name);
                        }}});
  }
  // clang-format on

  const std::vector<FieldEntry>& entries() const { return entries_; }
  // The result points into entries_, so registering another field can invalidate it.
  const FieldEntry* find(std::string_view name) const;

 private:
  // The lambdas hold the Ref by reference. A failed assign leaves the old target in place, while
  // assigning null empties it and counts as success.
  template <class T> static RefAccess refAccess(Ref<T>& r) {
    return {[&r]() -> Object* { return r.get(); },
            [&r](Object* o) {
              if (!o) {
                r.reset();
                return true;
              }
              T* t = dynamic_cast<T*>(o);
              if (!t) t = offeredByObject<T>(o);
              if (t) r = t;
              return t != nullptr;
            }};
  }

  Component* self_;  // the component whose cues are bound
  std::vector<FieldEntry> entries_;
};

}  // namespace tf
