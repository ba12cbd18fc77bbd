#pragma once
// Base of every game object type. The engine calls the virtual callbacks; asset-set fields,
// references and animation cues are named in reflect().
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"

#include <cstddef>
#include <string>

namespace tf {

class Collider2D;
class Collision2D;
struct ComponentType;
class Engine;
class GameObject;
class Random;
class Reflector;
class Scene;
class Time;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Scene& scene() const;
  Engine& engine() const;
  Time& time() const;
  Random& random() const;
  const std::string& typeName() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  template <class T> T* getComponent() const;
  // This component as a T, or null: what a dynamic_cast says, worked out once per class.
  template <class T> T* as();

  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle h);
  void stopAllRoutines();

  virtual void reflect(Reflector&) {}

  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  virtual void lateUpdate() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onTriggerEnter2D(Collider2D&) {}
  virtual void onTriggerExit2D(Collider2D&) {}
  virtual void onCollisionEnter2D(const Collision2D&) {}
  virtual void onCollisionExit2D(const Collision2D&) {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // onEnable ran and onDisable is owed
  bool pendingDestroy_ = false;
  std::size_t liveIndex_ = 0;  // slot in the scene's update list
};

}  // namespace tf

#include "engine/scene/GameObject.h"

template <class T> T* tf::Component::getComponent() const { return gameObject_->getComponent<T>(); }

template <class T> T* tf::Component::as() { return type_ ? type_->cast<T>(this) : dynamic_cast<T*>(this); }
