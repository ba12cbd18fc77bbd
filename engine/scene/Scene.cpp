/*
 * Builds, copies, activates and destroys the object tree and calls the components' callbacks on
 * the way. attach puts a component in live_, activation runs awake and onEnable, and start follows
 * from pendingStart_ before the next update or fixed update; only then do the per-frame callbacks
 * reach it. destroy just marks and queues, and endOfFrame calls onDestroy, frees the memory and
 * closes the gaps in live_. Callbacks can change the scene under a running loop, which is why many
 * loops go by index and the queues hold Refs.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Engine.h"
#include "engine/reflect/Reflector.h"

#include <algorithm>
#include <unordered_map>

namespace tf {

using ObjectMap = std::unordered_map<const Object*, Object*>;

namespace {

Object* mapped(const ObjectMap& map, Object* o) {
  // An object outside the copied tree isn't in the map and comes back unchanged, so the copy
  // shares it with the original. Null stays null the same way.
  auto it = map.find(o);
  return it == map.end() ? o : it->second;
}

// Copies reflected values from one instance to another of the same class; references into
// the copied tree are redirected into the copy.
void copyEntries(const Reflector& from, const Reflector& to, const ObjectMap& map) {
  const auto& a = from.entries();
  const auto& b = to.entries();
  // Entries are paired by position, which works because both sides come from the same class's
  // reflect(). Extra entries or differing kinds are skipped.
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const auto& src = a[i].access;
    auto& dst = b[i].access;
    if (src.index() != dst.index()) continue;
    if (auto* v = std::get_if<ValuePtr>(&src)) {
      // The visit finds the source's pointer type, and std::get then demands the same type from
      // the destination and throws if it differs.
      std::visit(
          [&](auto* s) {
            using P = decltype(s);
            *std::get<P>(std::get<ValuePtr>(dst)) = *s;
          },
          *v);
    } else if (auto* r = std::get_if<RefAccess>(&src)) {
      std::get<RefAccess>(dst).assign(mapped(map, r->get()));
    } else if (auto* rl = std::get_if<RefListAccess>(&src)) {
      const auto& d = std::get<RefListAccess>(dst);
      // The destination must have as many slots as the source before they are assigned one by one.
      d.resize(rl->size());
      for (std::size_t k = 0; k < rl->size(); ++k) d.at(k).assign(mapped(map, rl->at(k).get()));
    } else if (auto* as = std::get_if<AssetAccess>(&src)) {
      const auto& d = std::get<AssetAccess>(dst);
      d.resize(as->size());
      for (std::size_t k = 0; k < as->size(); ++k) d.set(k, as->get(k));
    } else if (auto* rec = std::get_if<RecordAccess>(&src)) {
      const auto& d = std::get<RecordAccess>(dst);
      d.resize(rec->size());
      for (std::size_t k = 0; k < rec->size(); ++k) {
        // Each record gets fresh reflectors, and the recursion copies records nested inside it
        // too.
        Reflector ra, rb;
        rec->visit(k, ra);
        d.visit(k, rb);
        copyEntries(ra, rb, map);
      }
    }
  }
}

}  // namespace

Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() { destroyAll(); }

GameObject& Scene::createGameObject(std::string name, GameObject* parent) {
  auto go = std::make_unique<GameObject>(*this, std::move(name), false);
  GameObject& ref = *go;
  if (parent && !parent->isTemplate()) {
    parent->takeChild(std::move(go), parent->childCount());
  } else {
    roots_.push_back(std::move(go));
  }
  // The new object has no components yet, so this just marks it active; components added later
  // then get awake and onEnable at once.
  if (!parent || parent->activeInHierarchy()) activateTree(ref);
  return ref;
}

std::unique_ptr<GameObject> Scene::createTemplate(std::string name) {
  return std::make_unique<GameObject>(*this, std::move(name), true);
}

std::unique_ptr<GameObject> Scene::copyTree(const GameObject& src, bool asTemplate, GameObject* parent,
                                            std::vector<std::pair<const Object*, Object*>>& pairs) {
  auto go = std::make_unique<GameObject>(*this, src.name_, asTemplate);
  go->parent_ = parent;
  go->activeSelf_ = src.activeSelf_;
  go->layer_ = src.layer_;
  go->sortingLayer_ = src.sortingLayer_;
  go->transform_.setLocalPosition(src.transform_.localPosition());
  go->transform_.setLocalRotation(src.transform_.localRotation());
  go->transform_.setLocalScale(src.transform_.localScale());
  // Notes which copy belongs to which original, for objects, transforms and components alike. No
  // callbacks run during the copy, and reflected fields still hold their defaults when it returns.
  pairs.emplace_back(&src, go.get());
  pairs.emplace_back(&src.transform_, &go->transform_);
  for (const auto& c : src.components_) {
    // Objects already marked for destruction are left out of the copy, and so are such children
    // below.
    if (c->pendingDestroy_) continue;
    std::unique_ptr<Component> copy = c->type_->create();
    copy->gameObject_ = go.get();
    copy->type_ = c->type_;
    copy->enabled_ = c->enabled_;
    pairs.emplace_back(c.get(), copy.get());
    go->components_.push_back(std::move(copy));
  }
  for (const auto& ch : src.children_) {
    if (ch->pendingDestroy_) continue;
    go->children_.push_back(copyTree(*ch, asTemplate, go.get(), pairs));
  }
  return go;
}

std::unique_ptr<GameObject> Scene::instantiateTemplate(const GameObject& original) {
  std::vector<std::pair<const Object*, Object*>> pairs;
  auto root = copyTree(original, true, nullptr, pairs);
  // Fields are copied only once the whole tree exists, because a component may refer to an object
  // that is created after it.
  ObjectMap map(pairs.begin(), pairs.end());
  for (auto& [from, to] : pairs) {
    // Game objects and transforms are in the list only for the map; reflected fields belong to
    // components.
    auto* a = dynamic_cast<const Component*>(from);
    if (!a) continue;
    auto* b = static_cast<Component*>(to);
    // reflect() isn't const, hence the const_cast; copyEntries only reads from this side.
    Reflector ra(const_cast<Component*>(a)), rb(b);
    const_cast<Component*>(a)->reflect(ra);
    b->reflect(rb);
    copyEntries(ra, rb, map);
  }
  return root;
}

GameObject& Scene::instantiate(const GameObject& original, GameObject* parent) {
  // The copy starts out as a template, so no callback runs before its fields are filled in.
  std::unique_ptr<GameObject> tree = instantiateTemplate(original);
  GameObject& ref = *tree;
  ref.forEachInTree(
      [this](GameObject& g) {
        g.template_ = false;
        for (auto& c : g.components_) attach(*c);
      },
      true);
  if (parent && !parent->isTemplate()) {
    parent->takeChild(std::move(tree), parent->childCount());
  } else {
    roots_.push_back(std::move(tree));
  }
  // awake and onEnable run before the caller gets the object, while start is left for the next
  // update or fixed update.
  if (ref.activeSelf_ && (!ref.parent_ || ref.parent_->activeInHierarchy_)) activateTree(ref);
  return ref;
}

void Scene::attach(Component& c) {
  // The remembered slot lets destruction clear the entry without searching live_.
  c.liveIndex_ = live_.size();
  live_.push_back(&c);
  liveChanged();
}

void Scene::awaken(Component& c) {
  if (c.awoken_) return;
  // Set before the call, so an awake that switches its own object off and on isn't called a second
  // time.
  c.awoken_ = true;
  c.awake();
}

void Scene::enable(Component& c) {
  if (c.enableCalled_ || !c.enabled_ || c.pendingDestroy_ || !c.gameObject_->activeInHierarchy_) return;
  // Set before onEnable, so a component that disables itself in there still gets its onDisable.
  c.enableCalled_ = true;
  c.onEnable();
  // Switching off and on before the first start queues the component twice; runPendingStarts drops
  // the second entry because started_ is set by then.
  if (!c.started_) pendingStart_.emplace_back(&c);
}

void Scene::disable(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  c.onDisable();
}

void Scene::activateTree(GameObject& go) {
  // The parent's state isn't checked here; callers must make sure that it is active. The loops
  // below test the flag again each time because a callback may deactivate the object, and the rest
  // must then stay asleep.
  if (go.activeInHierarchy_ || !go.activeSelf_ || go.pendingDestroy_) return;
  go.activeInHierarchy_ = true;
  // Callbacks may add components or children; indices keep up with that.
  for (std::size_t i = 0; i < go.components_.size() && go.activeInHierarchy_; ++i) {
    Component& c = *go.components_[i];
    awaken(c);
    if (go.activeInHierarchy_) enable(c);
  }
  for (std::size_t i = 0; i < go.children_.size() && go.activeInHierarchy_; ++i) activateTree(*go.children_[i]);
}

void Scene::deactivateTree(GameObject& go) {
  if (!go.activeInHierarchy_) return;
  // Cleared first, so an enable() made from onDisable has no effect on this object.
  go.activeInHierarchy_ = false;
  for (std::size_t i = 0; i < go.components_.size(); ++i) {
    Component& c = *go.components_[i];
    engine_.routines().stopAll(c);  // a routine belongs to an active object
    disable(c);
  }
  for (std::size_t i = 0; i < go.children_.size(); ++i) deactivateTree(*go.children_[i]);
}

void Scene::destroy(GameObject& go, double delaySeconds) {
  if (go.template_ || go.pendingDestroy_) return;
  if (delaySeconds > 0) {
    // A delayed object isn't marked yet and keeps running. With a delay of 2 at time 10 it goes at
    // the end of the first frame that reaches time 12. The Ref reads empty if something else
    // destroys it earlier.
    delayed_.push_back({&go, engine_.time().frameTime() + delaySeconds});
    return;
  }
  // Marks the whole subtree so look-ups miss it from now on, but queues only its top, since the
  // children are freed along with it.
  go.forEachInTree(
      [](GameObject& g) {
        g.pendingDestroy_ = true;
        for (auto& c : g.components_) c->pendingDestroy_ = true;
      },
      true);
  treeChanged();
  pendingDestroy_.emplace_back(&go);
}

void Scene::destroy(Component& c) {
  if (c.gameObject_->template_ || c.pendingDestroy_) return;
  c.pendingDestroy_ = true;
  treeChanged();
  pendingComponentDestroy_.emplace_back(&c);
}

GameObject* Scene::find(std::string_view nameOrPath) const {
  const std::size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view first = nameOrPath.substr(0, slash);
    // The first part must name an active root, and the target must be active too. If one root of
    // that name has no such target, the next is tried: "UI/Menu" can be found under a second "UI".
    for (const auto& r : roots_)
      if (r->name_ == first && r->activeInHierarchy_ && !r->pendingDestroy_) {
        GameObject* g = r->find(nameOrPath.substr(slash + 1));
        if (g && g->activeInHierarchy_) return g;
      }
    return nullptr;
  }
  GameObject* found = nullptr;
  for (const auto& r : roots_) {
    if (found) break;
    r->forEachInTree(
        [&](GameObject& g) {
          // The walk can't be cut short, so the test on found keeps the first match. Inactive
          // subtrees aren't entered.
          if (!found && g.name_ == nameOrPath && !g.pendingDestroy_) found = &g;
        },
        false);
  }
  return found;
}

std::size_t Scene::objectCount() const {
  std::size_t n = 0;
  // Counts inactive objects too, and those marked for destruction but not yet freed.
  for (const auto& r : roots_) r->forEachInTree([&](GameObject&) { ++n; }, true);
  return n;
}

void Scene::runPendingStarts() {
  while (!pendingStart_.empty()) {
    std::vector<Ref<Component>> batch;
    // start() may enable more components, which adds to pendingStart_. Swapping the list out keeps
    // this loop steady, and the outer loop starts the newcomers in the same call.
    batch.swap(pendingStart_);
    for (Ref<Component>& r : batch) {
      Component* c = r.get();
      // A component disabled before its start is dropped here but not lost: enabling it again puts
      // it back in the queue.
      if (!c || c->started_ || !c->enableCalled_ || c->pendingDestroy_) continue;
      c->started_ = true;
      c->start();
    }
  }
}

template <class Fn> void Scene::forEachLive(Fn&& fn) {
  // The length is taken up front, so components attached during the pass wait for the next one.
  // Access is by index because attaching may move the vector's storage.
  const std::size_t n = live_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = live_[i];
    if (c && c->enableCalled_ && c->started_ && !c->pendingDestroy_) fn(*c);
  }
}

void Scene::fixedUpdate() {
  runPendingStarts();
  forEachLive([](Component& c) { c.fixedUpdate(); });
}

void Scene::update() {
  runPendingStarts();
  forEachLive([](Component& c) { c.update(); });
}

void Scene::lateUpdate() {
  // Doesn't run pending starts, so a component enabled during update gets its first lateUpdate
  // only after a later update or fixed update has started it.
  forEachLive([](Component& c) { c.lateUpdate(); });
}

void Scene::sendApplicationPause(bool paused) {
  forEachLive([paused](Component& c) { c.onApplicationPause(paused); });
}

void Scene::sendApplicationQuit() {
  forEachLive([](Component& c) { c.onApplicationQuit(); });
}

void Scene::finishDestroy(GameObject& go) {
  // Runs onDisable through the whole tree before the first onDestroy, and both while the objects
  // still exist. A component that was never awake gets no onDestroy.
  deactivateTree(go);
  go.forEachInTree(
      [this](GameObject& g) {
        for (auto& c : g.components_) {
          engine_.routines().stopAll(*c);
          if (c->awoken_) c->onDestroy();
        }
      },
      true);
  // Slots are set to null, not erased, since erasing would shift the others and make their
  // liveIndex_ wrong; endOfFrame closes the gaps.
  go.forEachInTree(
      [this](GameObject& g) {
        for (auto& c : g.components_)
          if (c->liveIndex_ < live_.size() && live_[c->liveIndex_] == c.get()) live_[c->liveIndex_] = nullptr;
      },
      true);
  liveDirty_ = true;
  liveChanged();
  if (go.parent_) {
    go.parent_->releaseChild(go);  // frees the tree
  } else {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &go; });
    if (it != roots_.end()) roots_.erase(it);
  }
}

void Scene::endOfFrame() {
  const double now = engine_.time().frameTime();
  // The index moves on only if nothing was erased. Objects that are due are queued here and freed
  // by the loop below in this same call.
  for (std::size_t i = 0; i < delayed_.size();) {
    if (!delayed_[i].target) {
      delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (delayed_[i].at <= now + 1e-7) {
      GameObject* g = delayed_[i].target.get();
      delayed_.erase(delayed_.begin() + static_cast<std::ptrdiff_t>(i));
      destroy(*g);
    } else {
      ++i;
    }
  }
  // onDestroy may destroy more; keep going until nothing is pending.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    // The queue is swapped out because onDestroy may add to it. Single components go before whole
    // objects, and a Ref is empty if its component has already been freed.
    std::vector<Ref<Component>> comps;
    comps.swap(pendingComponentDestroy_);
    for (Ref<Component>& r : comps) {
      Component* c = r.get();
      if (!c) continue;
      // Fetched now, because erasing the entry from components_ frees the component.
      GameObject& g = *c->gameObject_;
      engine_.routines().stopAll(*c);
      disable(*c);
      if (c->awoken_) c->onDestroy();
      if (c->liveIndex_ < live_.size() && live_[c->liveIndex_] == c) live_[c->liveIndex_] = nullptr;
      liveDirty_ = true;
      liveChanged();
      auto it = std::find_if(g.components_.begin(), g.components_.end(), [c](const auto& p) { return p.get() == c; });
      if (it != g.components_.end()) g.components_.erase(it);
      treeChanged();
    }
    std::vector<Ref<GameObject>> objs;
    objs.swap(pendingDestroy_);
    for (Ref<GameObject>& r : objs)
      if (GameObject* g = r.get()) finishDestroy(*g);
  }
  if (liveDirty_) {
    live_.erase(std::remove(live_.begin(), live_.end(), nullptr), live_.end());
    // Removing the gaps shifts the entries, so each component is told its new slot; the order of
    // callbacks stays the same.
    for (std::size_t i = 0; i < live_.size(); ++i) live_[i]->liveIndex_ = i;
    liveDirty_ = false;
  }
}

void Scene::destroyAll() {
  // Only marks and queues, so roots_ doesn't change under the loop; endOfFrame does the freeing.
  // The engine's time and routines must still exist at this point, also when the scene's
  // destructor calls this, because endOfFrame uses both.
  for (auto& r : roots_) destroy(*r);
  delayed_.clear();
  endOfFrame();
}

}  // namespace tf
