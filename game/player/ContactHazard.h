#pragma once
// A monster attack that hurts the hunter on contact with a hurt box: the box tells it that it
// hit, then reads what it deals.
#include "game/player/HazardDamage.h"

namespace tf {

class GameObject;

class ContactHazard {
 public:
  virtual ~ContactHazard() = default;
  virtual GameObject& hazardObject() = 0;
  virtual const HazardDamage& contactDamage() const = 0;
  // 0 as stored, 1 its ice and thunder trade places, other: no hit-point damage.
  virtual int elementConversion() const = 0;
  virtual void hit() = 0;
};

}  // namespace tf
