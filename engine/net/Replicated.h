#pragma once
// A replicated variable of a networked component. Declared as a member, it takes the next
// change-mask bit of its component (declaration order = bit order = wire order). Written only
// through set(), which marks the bit only when the value differs; the server sends marked
// values at the sync interval. On clients the server's values arrive here.
#include "engine/net/ArgCodec.h"

#include <cstdint>

namespace tf::net {

class NetworkedComponent;

class ReplicatedBase {
 public:
  ReplicatedBase(const ReplicatedBase&) = delete;
  ReplicatedBase& operator=(const ReplicatedBase&) = delete;
  virtual ~ReplicatedBase() = default;

  std::uint8_t bit() const { return bit_; }
  virtual void write(BinaryWriter& w) const = 0;
  // Reads one value; stores it only when `apply` (a first pass checks a whole block).
  virtual void read(BinaryReader& r, bool apply) = 0;

 protected:
  explicit ReplicatedBase(NetworkedComponent& owner);
  void markChanged();

 private:
  NetworkedComponent& owner_;
  std::uint8_t bit_;
};

template <class T> class Replicated final : public ReplicatedBase {
 public:
  explicit Replicated(NetworkedComponent& owner, T initial = T{}) : ReplicatedBase(owner), value_(std::move(initial)) {}

  const T& get() const { return value_; }
  operator const T&() const { return value_; }  // NOLINT: reads like the value it holds

  void set(const T& v) {
    if (value_ == v) return;
    value_ = v;
    markChanged();
  }

  void write(BinaryWriter& w) const override { ArgCodec<T>::write(w, value_); }
  void read(BinaryReader& r, bool apply) override {
    T v = ArgCodec<T>::read(r, nullptr);
    if (apply && r.ok()) value_ = std::move(v);
  }

 private:
  T value_;
};

}  // namespace tf::net
