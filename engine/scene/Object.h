#pragma once
// Base of everything a Ref can point at. The life token is shared with the Refs, which read
// empty as soon as the object is gone.
#include <memory>

namespace tf {

struct ObjectLife {
  bool destroyed = false;
};

class Object {
 public:
  Object() : life_(std::make_shared<ObjectLife>()) {}
  virtual ~Object() { life_->destroyed = true; }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::shared_ptr<ObjectLife>& life() const { return life_; }
  bool isDestroyed() const { return life_->destroyed; }

 protected:
  void markDestroyed() { life_->destroyed = true; }

 private:
  std::shared_ptr<ObjectLife> life_;
};

}  // namespace tf
