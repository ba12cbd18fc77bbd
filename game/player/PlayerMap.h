#pragma once
// The loaded map as the hunter needs it: the map follows the local hunter, and the hunter's
// shadow keeps to the map's ground line.
namespace tf {

class Transform;

class PlayerMap {
 public:
  virtual ~PlayerMap() = default;
  virtual void followPlayer(Transform& player) = 0;
  virtual Transform* groundLine() const = 0;  // none while no map is loaded
};

}  // namespace tf
