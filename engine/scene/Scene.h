#pragma once
// The live object tree of one engine and the per-frame calls into its components.
// Destruction is deferred to the end of the frame; objects made during a frame start on the
// next update pass.
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

class Engine;

class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }

  GameObject& createGameObject(std::string name, GameObject* parent = nullptr);
  // A template object, owned by the caller (prefabs), outside the live tree.
  std::unique_ptr<GameObject> createTemplate(std::string name);
  // Copies a tree (a template or a live object) with its components' reflected fields;
  // references into the copied tree point into the copy.
  GameObject& instantiate(const GameObject& original, GameObject* parent = nullptr);
  std::unique_ptr<GameObject> instantiateTemplate(const GameObject& original);

  void destroy(GameObject& go, double delaySeconds = 0);
  void destroy(Component& c);

  // An active object by name anywhere, or by a path from a root ("Root/Child").
  GameObject* find(std::string_view nameOrPath) const;
  template <class T> T* findObjectOfType(bool includeInactive = false) const;
  template <class T> std::vector<T*> findObjectsOfType(bool includeInactive = false) const;

  std::size_t rootCount() const { return roots_.size(); }
  GameObject* root(std::size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
  std::size_t objectCount() const;
  // Counts changes that can move a widget's layout: objects moved under others, components
  // added or destroyed, rectangles resized (the rectangles say so themselves).
  std::uint64_t treeVersion() const { return treeVersion_; }
  void treeChanged() { ++treeVersion_; }

  // Engine side.
  void runPendingStarts();
  void fixedUpdate();
  void update();
  void lateUpdate();
  void endOfFrame();
  void sendApplicationPause(bool paused);
  void sendApplicationQuit();
  void destroyAll();

 private:
  friend class Component;
  friend class GameObject;

  void attach(Component& c);  // a component of a live object joins the update list
  void activateTree(GameObject& go);
  void deactivateTree(GameObject& go);
  void enable(Component& c);
  void disable(Component& c);
  void awaken(Component& c);
  void finishDestroy(GameObject& go);
  std::unique_ptr<GameObject> copyTree(const GameObject& src, bool asTemplate, GameObject* parent,
                                       std::vector<std::pair<const Object*, Object*>>& map);
  template <class Fn> void forEachLive(Fn&& fn);
  // The live components that are a T, in update order; kept until the live list changes.
  template <class T> const std::vector<Component*>& liveOfType() const;
  void liveChanged() { ++liveVersion_; }

  Engine& engine_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> live_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> pendingDestroy_;
  std::vector<Ref<Component>> pendingComponentDestroy_;
  struct Delayed {
    Ref<GameObject> target;
    double at;
  };
  std::vector<Delayed> delayed_;
  bool liveDirty_ = false;
  std::uint64_t liveVersion_ = 0;
  std::uint64_t treeVersion_ = 0;
  struct TypeList {
    std::uint64_t version = ~std::uint64_t{0};
    std::vector<Component*> members;
  };
  mutable std::vector<TypeList> byType_;  // by cast id
};

template <class T> const std::vector<Component*>& Scene::liveOfType() const {
  const std::size_t id = castIds::of<T>();
  if (id >= byType_.size()) byType_.resize(id + 1);
  TypeList& list = byType_[id];
  if (list.version != liveVersion_) {
    list.members.clear();
    for (Component* c : live_)
      if (c && c->template as<T>()) list.members.push_back(c);
    list.version = liveVersion_;
  }
  return list.members;
}

template <class T> T* Scene::findObjectOfType(bool includeInactive) const {
  for (Component* c : liveOfType<T>())
    if (!c->isDestroyed() && (includeInactive || c->isActiveAndEnabled())) return c->template as<T>();
  return nullptr;
}

template <class T> std::vector<T*> Scene::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (Component* c : liveOfType<T>())
    if (!c->isDestroyed() && (includeInactive || c->isActiveAndEnabled())) out.push_back(c->template as<T>());
  return out;
}

}  // namespace tf
