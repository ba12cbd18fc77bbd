/*
 * Turns wheel turns and touches into press, click, drag and selection calls on components. The
 * update runs as an input hook: it lays out the canvases, plays the wheel turns, then handles the
 * touches in turn. A new touch is matched to its handlers by a raycast and remembered as a
 * pointer; later touches with the same finger id advance that pointer until it finishes. Handlers
 * are kept as references and checked again before use, since a callback may remove them.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace tf {
namespace {

// The first enabled component from `go` up the tree that implements H.
template <class H> Component* handlerFor(GameObject* go) {
  // Starts at the object itself, and a null object gives null, so the result of a missed raycast
  // can be passed straight in.
  for (; go; go = go->parent())
    for (const auto& c : go->components())
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return c.get();
  return nullptr;
}

template <class H> H* as(const Ref<Component>& r) { return r ? dynamic_cast<H*>(r.get()) : nullptr; }

}  // namespace

EventSystem& EventSystem::of(Engine& engine) {
  EventSystem& es = engine.slot<EventSystem>();
  if (!es.engine_) {
    es.engine_ = &engine;
    // Asking for the input first lets it install its own hook before this one, so update() sees
    // the touches of the current frame.
    Input::of(engine);
    engine.addHook(Engine::Phase::Input, [&es] { es.update(); });
  }
  return es;
}

GameObject* EventSystem::currentSelection() const { return selection_.get(); }

void EventSystem::setSelection(GameObject* go) {
  GameObject* old = selection_.get();
  if (old == go) return;
  // Stored before the callbacks run, so a handler that asks for the current selection already gets
  // the new one.
  selection_ = go;
  if (old)
    for (const auto& c : old->components())
      if (auto* s = dynamic_cast<Selectable*>(c.get())) s->onDeselect();
  if (go)
    for (const auto& c : go->components())
      if (auto* s = dynamic_cast<Selectable*>(c.get())) s->onSelect();
}

GameObject* EventSystem::raycast(Vec2 p) const {
  const std::vector<Canvas*> canvases = Canvas::active(*engine_);
  // Canvases come sorted from bottom to top, so the search runs backwards and stops at the first
  // canvas with a hit. Within a canvas the walk goes on to its end, and each later hit replaces
  // the earlier one because it is drawn above it. A raycast target without a handler still covers
  // what lies beneath.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    GameObject* hit = nullptr;
    (*it)->forEachInDrawOrder([&](GameObject& go) {
      for (const Graphic* g : go.getComponents<Graphic>()) {
        const RectTransform* rt = g->rectTransform();
        if (g->isActiveAndEnabled() && g->raycastTarget() && rt && rt->containsScreenPoint(p)) hit = &go;
      }
    });
    if (hit) return hit;
  }
  return nullptr;
}

void EventSystem::began(const Touch& t) {
  GameObject* hit = raycast(t.position);
  // Drops an entry left over from an earlier touch with this id, so a finger has at most one
  // pointer for update() to find.
  pointers_.erase(
      std::remove_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.finger == t.fingerId; }),
      pointers_.end());
  Pointer& p = pointers_.emplace_back();
  p.finger = t.fingerId;
  p.press = handlerFor<PointerHandler>(hit);
  p.drag = handlerFor<DragHandler>(hit);
  p.pressPosition = p.last = t.position;
  if (p.press || p.drag) Input::of(*engine_).claim(t.fingerId);
  if (auto* h = as<PointerHandler>(p.press)) h->onPointerDown({t.fingerId, t.position, t.position, {}, hit});
  Component* sel = handlerFor<Selectable>(hit);
  // A press on nothing, or on something whose nearest selectable refuses selection, clears the
  // current one.
  setSelection(sel && dynamic_cast<Selectable*>(sel)->canBeSelected() ? &sel->gameObject() : nullptr);
}

void EventSystem::follow(Pointer& p, const Touch& t) {
  PointerEvent ev{t.fingerId, t.position, p.pressPosition, {}, nullptr};
  // The distance is taken from the press, and last still holds the press position until a drag
  // moves. With a threshold of 10 and a press at x = 100, a move to 106 does nothing, while a move
  // to 112 begins the drag and delivers a delta of 12.
  if (!p.dragging && p.drag && Vec2::distance(t.position, p.pressPosition) >= dragThreshold_) {
    p.dragging = true;
    as<DragHandler>(p.drag)->onBeginDrag(ev);
    // The other press handler is released here and forgotten, so lifting the finger later cannot
    // click it. A component that handles both keeps its press and still gets the release.
    if (p.press && p.press.get() != p.drag.get()) {
      if (auto* h = as<PointerHandler>(p.press)) h->onPointerUp(ev);
      p.press.reset();
    }
  }
  if (p.dragging && t.position != p.last) {
    ev.delta = t.position - p.last;
    p.last = t.position;
    if (auto* d = as<DragHandler>(p.drag)) d->onDrag(ev);
  }
  if (!isFinished(t.phase)) return;
  ev.delta = {};
  if (p.dragging)
    if (auto* d = as<DragHandler>(p.drag)) d->onEndDrag(ev);
  if (auto* h = as<PointerHandler>(p.press)) {
    h->onPointerUp(ev);
    // A touch that finishes in another phase gets the release but no click. The new raycast
    // compares handlers and not widgets, so sliding from a button's label to its background still
    // clicks.
    if (t.phase == TouchPhase::Ended) {
      ev.target = raycast(t.position);
      if (handlerFor<PointerHandler>(ev.target) == p.press.get()) h->onPointerClick(ev);
    }
  }
}

void EventSystem::wheel(const WheelTurn& w) {
  GameObject* hit = raycast(w.position);
  auto* d = dynamic_cast<DragHandler*>(handlerFor<DragHandler>(hit));
  if (!d) return;
  PointerEvent ev{kWheelFinger, w.position, w.position, {}, hit};
  // The whole drag happens within one call, with no threshold and no stored pointer. The press
  // position stays put while the position moves on by the turn, as a finger's would.
  d->onBeginDrag(ev);
  ev.delta = w.delta;
  ev.position = w.position + w.delta;
  d->onDrag(ev);
  ev.delta = {};
  d->onEndDrag(ev);
}

void EventSystem::update() {
  // Hit tests need rectangles that fit the current screen, so layout comes before any raycast.
  for (Canvas* c : Canvas::active(*engine_)) c->layout();
  for (const WheelTurn& w : Input::of(*engine_).desktop().wheel) wheel(w);
  const std::vector<Touch> touches = Input::of(*engine_).touches();
  for (const Touch& t : touches) {
    if (t.phase == TouchPhase::Began) {
      began(t);
      continue;
    }
    auto it =
        std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.finger == t.fingerId; });
    if (it == pointers_.end()) continue;
    Pointer p = *it;  // handlers may start other pointers' events; work on a copy
    follow(p, t);
    // Callbacks may have added or removed pointers, so the old iterator cannot be used. If the
    // entry is gone, the copy is dropped with it.
    it = std::find_if(pointers_.begin(), pointers_.end(), [&](const Pointer& q) { return q.finger == t.fingerId; });
    if (it == pointers_.end()) continue;
    if (isFinished(t.phase))
      pointers_.erase(it);
    else
      *it = p;
  }
}

}  // namespace tf
