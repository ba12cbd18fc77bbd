/*
 * Moves, activates and searches objects in a tree where each parent owns its children and the
 * scene owns the roots. A move hands the unique_ptr from one list to the other and then lets
 * refreshActive compare the wanted state with the current one. Only a difference reaches the
 * scene, which runs the callbacks; templates skip activation altogether.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace tf {

ComponentRegistry& registryOf(const GameObject& go) { return go.engine().components(); }

GameObject::GameObject(Scene& scene, std::string name, bool isTemplate)
    : scene_(&scene), name_(std::move(name)), template_(isTemplate), transform_(*this) {}

GameObject::~GameObject() {
  // Components go before children so that nothing outlives what it may point at in its parent.
  components_.clear();
  children_.clear();
}

Engine& GameObject::engine() const { return scene_->engine(); }

void GameObject::setActive(bool on) {
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  if (template_) return;
  // A root counts as having an active parent.
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::refreshActive(bool parentActive) {
  const bool should = parentActive && activeSelf_;
  if (should == activeInHierarchy_) return;
  if (should)
    scene_->activateTree(*this);
  else
    scene_->deactivateTree(*this);
}

int GameObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  // Zero can also mean "not in the list", as for a template root, which is why setSiblingIndex
  // checks the slot before moving anything.
  return 0;
}

void GameObject::setSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  const int from = siblingIndex();
  if (from >= static_cast<int>(list.size()) || list[from].get() != this) return;
  std::unique_ptr<GameObject> self = std::move(list[from]);
  list.erase(list.begin() + from);
  // Clamped after the removal, so the index is the final position: moving A in A,B,C,D to 2 gives
  // B,C,A,D, and an index of 9 gives 3, the end.
  const std::size_t to = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(to), std::move(self));
}

void GameObject::takeChild(std::unique_ptr<GameObject> child, std::size_t at) {
  child->parent_ = this;
  scene_->treeChanged();
  at = std::min(at, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(at), std::move(child));
}

std::unique_ptr<GameObject> GameObject::releaseChild(GameObject& child) {
  // Ownership passes to the caller, and dropping the result frees the whole subtree. The result is
  // null if the object isn't a direct child.
  for (auto it = children_.begin(); it != children_.end(); ++it) {
    if (it->get() == &child) {
      std::unique_ptr<GameObject> out = std::move(*it);
      children_.erase(it);
      scene_->treeChanged();
      out->parent_ = nullptr;
      return out;
    }
  }
  return nullptr;
}

void GameObject::appendTemplateChild(std::unique_ptr<GameObject> child) {
  if (!template_ || !child->template_) throw std::logic_error("only templates take template children");
  takeChild(std::move(child), children_.size());
}

bool GameObject::isChildOf(const GameObject& ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
  // Moving an object below itself or its own descendant would make the subtree own itself and cut
  // it off from the scene.
  if (newParent == parent_ || newParent == this || (newParent && newParent->isChildOf(*this))) return;
  if (newParent && newParent->template_ != template_) return;
  // World values are read while the old parent is still linked, since they depend on it.
  const Vec3 pos = transform_.position();
  const float rot = transform_.rotation();
  const Vec3 scale = transform_.lossyScale();

  std::unique_ptr<GameObject> self;
  if (parent_) {
    self = parent_->releaseChild(*this);
  } else {
    auto& roots = scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [this](const auto& r) { return r.get() == this; });
    if (it == roots.end()) return;  // a template root is owned by its prefab, not the scene
    self = std::move(*it);
    roots.erase(it);
  }
  if (newParent) {
    newParent->takeChild(std::move(self), newParent->children_.size());
  } else {
    parent_ = nullptr;
    scene_->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    transform_.setPosition(pos);
    transform_.setRotation(rot);
    // Local scale is world scale over the parent's: 6 under a parent of 2 becomes 3. An axis where
    // the parent's scale is 0 keeps the world value, which avoids dividing by zero.
    const Vec3 ps = newParent ? newParent->transform_.lossyScale() : Vec3{1, 1, 1};
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_.setLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
  }
  // Comes last, so callbacks run by the change see the new parent and the final transform.
  if (!template_) refreshActive(newParent ? newParent->activeInHierarchy_ : true);
}

GameObject* GameObject::find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    // Follows only the first child of each name, without going back: "A/B" gives null if the first
    // A has no B, even when a second A has one. Inactive children match too, and an empty path
    // returns this object.
    for (const auto& c : at->children_)
      if (c->name_ == part && !c->pendingDestroy_) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at);
}

Component& GameObject::addComponent(const ComponentType& type) {
  std::unique_ptr<Component> c = type.create();
  c->gameObject_ = this;
  c->type_ = &type;
  Component& ref = *c;
  components_.push_back(std::move(c));
  scene_->treeChanged();
  if (!template_) {
    // Attached before any callback. On an active object awake and onEnable run before this method
    // returns, while start waits for the scene's next update or fixed update.
    scene_->attach(ref);
    if (activeInHierarchy_) {
      scene_->awaken(ref);
      scene_->enable(ref);
    }
  }
  return ref;
}

Component* GameObject::getComponent(std::string_view typeName) const {
  for (const auto& c : components_)
    if (!c->pendingDestroy_ && c->typeName() == typeName) return c.get();
  return nullptr;
}

void GameObject::forEachInTree(const std::function<void(GameObject&)>& fn, bool includeInactive) {
  // Tests the object's own flag, not its ancestors', so a walk begun below an inactive parent
  // still visits this object.
  if (!includeInactive && !activeSelf_) return;
  fn(*this);
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->forEachInTree(fn, includeInactive);
}

}  // namespace tf
