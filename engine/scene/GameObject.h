/*
 * Ties an object to the transform, components and children it owns, with plain pointers back to
 * its parent and scene. Typed look-ups go through Component::as, so a base class or interface
 * matches as well, and they pass over components marked for destruction. Component.h is included
 * halfway down because the templates after it need the full class, while Component.h in turn
 * includes this header at its end.
 */
#pragma once
// A named object in the scene tree: active flag, layer, sorting layer, transform, components,
// and children in sibling order. Objects owned by a prefab are templates: never active, never
// called, only copied.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class Component;
class Engine;
class Scene;

class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name, bool isTemplate);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  Scene& scene() const { return *scene_; }
  Engine& engine() const;
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  bool isTemplate() const { return template_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);

  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  const std::string& sortingLayer() const { return sortingLayer_; }
  void setSortingLayer(std::string name) { sortingLayer_ = std::move(name); }

  GameObject* parent() const { return parent_; }
  // Counts children that are marked for destruction but not yet freed, and child() returns them
  // too.
  std::size_t childCount() const { return children_.size(); }
  GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void setAsFirstSibling() { setSiblingIndex(0); }
  // The huge index is clamped to the end of the list by setSiblingIndex.
  void setAsLastSibling() { setSiblingIndex(1 << 30); }
  // Moves this object under newParent (nullptr: the scene root), keeping its world place
  // unless worldPositionStays is false.
  void setParent(GameObject* newParent, bool worldPositionStays = true);
  GameObject* find(std::string_view path) const;                // "A/B": a child path below this object
  void appendTemplateChild(std::unique_ptr<GameObject> child);  // builds prefab templates
  bool isChildOf(const GameObject& ancestor) const;

  template <class T> T& addComponent();
  Component& addComponent(const ComponentType& type);
  template <class T> T* getComponent() const;
  template <class T> std::vector<T*> getComponents() const;
  template <class T> T* getComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* getComponentInParent() const;
  Component* getComponent(std::string_view typeName) const;
  // Unlike the look-ups, this list still holds components that are pending destruction.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Set on the whole subtree as soon as Scene::destroy takes effect; the memory stays until the
  // end of the frame.
  bool isPendingDestroy() const { return pendingDestroy_; }

 private:
  friend class Scene;
  friend class Component;

  // Takes the parent's state as an argument, so callers pass true for a root.
  void refreshActive(bool parentActive);
  void takeChild(std::unique_ptr<GameObject> child, std::size_t at);
  std::unique_ptr<GameObject> releaseChild(GameObject& child);
  void forEachInTree(const std::function<void(GameObject&)>& fn, bool includeInactive);
  template <class T> void appendComponents(std::vector<T*>& out) const;
  // Pre-order into one list: a list per object was most of a frame's allocations.
  template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const;

  Scene* scene_;
  std::string name_;
  // Not const: Scene::instantiate builds its copy as a template and clears the flag once the
  // fields are filled.
  bool template_;
  // Held by value and not listed in components_, so getComponent doesn't find it.
  Transform transform_;
  bool activeSelf_ = true;
  // The state in force, written by Scene::activateTree and deactivateTree, while activeSelf_ is
  // only the wish. A child with activeSelf_ true under an inactive parent has false here.
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
  int layer_ = 0;
  std::string sortingLayer_ = "Default";
  GameObject* parent_ = nullptr;
  // Held by pointer, so an object's address stays the same when siblings are reordered or it moves
  // to another parent.
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* offeredByObject(Object* o) {
  if constexpr (std::is_same_v<T, GameObject>) {
    return nullptr;
  } else {
    // Gives null for a null object or one that isn't a game object, so callers can pass any
    // Object.
    auto* go = dynamic_cast<GameObject*>(o);
    if (!go) return nullptr;
    if constexpr (std::is_same_v<T, Transform>) {
      return &go->transform();
    } else {
      return go->template getComponent<T>();
    }
  }
}

}  // namespace tf

#include "engine/scene/Component.h"

namespace tf {

// Defined in the .cpp, where Engine is a complete type; here it is only declared.
ComponentRegistry& registryOf(const GameObject& go);

template <class T> T& GameObject::addComponent() {
  // The cast holds because the type entry for T creates its components with new T.
  return static_cast<T&>(addComponent(registryOf(*this).typeOf<T>()));
}

template <class T> T* GameObject::getComponent() const {
  for (const auto& c : components_)
    if (!c->pendingDestroy_)
      if (auto* t = c->template as<T>()) return t;
  return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  appendComponents(out);
  return out;
}

template <class T> void GameObject::appendComponents(std::vector<T*>& out) const {
  for (const auto& c : components_)
    if (!c->pendingDestroy_)
      if (auto* t = c->template as<T>()) out.push_back(t);
}

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
  // Templates are never active, so they are let through; otherwise a search in a prefab would find
  // nothing unless inactive objects were included.
  if (!includeInactive && !activeInHierarchy_ && !template_) return nullptr;
  // This object is tried before its children, and each child's subtree is finished before the next
  // child, so the first match in tree order wins.
  if (T* t = getComponent<T>()) return t;
  for (const auto& ch : children_)
    if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  collectInChildren(out, includeInactive);
  return out;
}

template <class T> void GameObject::collectInChildren(std::vector<T*>& out, bool includeInactive) const {
  // An object below an inactive one is inactive as well, so returning here leaves out the whole
  // subtree.
  if (!includeInactive && !activeInHierarchy_ && !template_) return;
  appendComponents(out);
  for (const auto& ch : children_) ch->collectInChildren(out, includeInactive);
}

template <class T> T* GameObject::getComponentInParent() const {
  // Begins with this object itself and pays no attention to whether the objects on the way up are
  // active.
  for (const GameObject* g = this; g; g = g->parent_)
    if (T* t = g->getComponent<T>()) return t;
  return nullptr;
}

}  // namespace tf
