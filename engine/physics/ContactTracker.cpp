/*
 * Turns raw begin and end reports into enter and exit callbacks for collider pairs. begin() and
 * end() only adjust a pair's count and note its key; deliver() later compares that count with what
 * was last announced and sends the difference. drop() removes a collider's pairs without waiting
 * for that. Callbacks go out through dispatch(), which counts sends in progress so that exits from
 * a drop() inside a callback wait their turn.
 */
#include "engine/physics/ContactTracker.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <utility>

namespace tf {

// Argument order does not matter: ids 7 and 3, either way round, put 3 in the upper half and 7 in
// the lower.
std::uint64_t ContactTracker::key(std::uint32_t a, std::uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(a) << 32) | b;
}

void ContactTracker::begin(const Side& a, const Side& b, const Touch& touch) {
  const std::uint64_t k = key(a.id, b.id);
  Pair& p = pairs_[k];
  // Details are taken at the first touch of a pair not yet entered, so a rebuild of an entered
  // pair keeps the old ones.
  if (p.touching++ == 0 && !p.entered) {
    const bool swapped = a.id > b.id;
    const Side& lo = swapped ? b : a;
    const Side& hi = swapped ? a : b;
    p.a = {lo.id, lo.collider, lo.rigidbody, lo.velocity};
    p.b = {hi.id, hi.collider, hi.rigidbody, hi.velocity};
    p.touch = touch;
    // The normal was given from a toward b, so exchanging the sides turns it round.
    if (swapped) p.touch.normal = -p.touch.normal;
  }
  changed_.push_back(k);
}

void ContactTracker::end(std::uint32_t a, std::uint32_t b) {
  const std::uint64_t k = key(a, b);
  auto it = pairs_.find(k);
  if (it == pairs_.end()) return;
  // A pair at zero stays in the map until deliver(), so a begin() before then simply carries on
  // with it.
  --it->second.touching;
  changed_.push_back(k);
}

void ContactTracker::deliver() {
  std::vector<std::uint64_t> keys;
  // Taking the list away leaves changes made by callbacks to the next delivery.
  keys.swap(changed_);
  for (std::uint64_t k : keys) {
    // Callbacks may add or drop pairs, so look each one up again and send a copy.
    auto it = pairs_.find(k);
    if (it == pairs_.end()) continue;
    Pair& p = it->second;
    if (p.touching > 0 && !p.entered) {
      p.entered = true;
      const Pair copy = p;
      dispatch(true, copy);
    } else if (p.touching <= 0) {
      // Erased before the exit goes out, so callbacks find the pair already gone. One that began
      // and ended between deliveries never entered and goes silently.
      const Pair gone = std::move(p);
      pairs_.erase(it);
      if (gone.entered) dispatch(false, gone);
    }
  }
}

void ContactTracker::drop(std::uint32_t id) {
  std::vector<std::uint64_t> keys;
  for (const auto& [k, p] : pairs_)
    if (p.a.id == id || p.b.id == id) keys.push_back(k);
  std::sort(keys.begin(), keys.end());  // a fixed order, whatever the hash does
  // The pairs all leave the map before an exit is sent, since callbacks may change the map
  // themselves.
  std::vector<Pair> gone;
  for (std::uint64_t k : keys) {
    auto it = pairs_.find(k);
    if (it->second.entered) gone.push_back(std::move(it->second));
    pairs_.erase(it);
  }
  for (Pair& p : gone) {
    if (sending_ > 0)
      heldExits_.push_back(std::move(p));
    else
      dispatch(false, p);
  }
}

void ContactTracker::dispatch(bool enter, const Pair& p) {
  ++sending_;
  send(enter, p);
  --sending_;
  if (sending_ > 0) return;
  // Reached only by the outermost send. Sending held exits can hold more, so batches are taken
  // until none remain.
  while (!heldExits_.empty()) {
    std::vector<Pair> held;
    held.swap(heldExits_);
    for (const Pair& h : held) {
      // Raised again so that a drop() in these callbacks is held for the next batch.
      ++sending_;
      send(false, h);
      --sending_;
    }
  }
}

void ContactTracker::send(bool enter, const Pair& p) {
  if (!p.a.collider || !p.b.collider) return;
  // The stored normal points from p.a toward p.b, so it is negated for side a, which expects it
  // pointing at itself.
  sendTo(enter, p, p.a, p.b, -p.touch.normal);
  sendTo(enter, p, p.b, p.a, p.touch.normal);
}

// Both the collider's object and, when it sits elsewhere, its body's object hear of it. Disabled
// components hear too, so that a callback can look at its own enabled flag.
void ContactTracker::sendTo(bool enter, const Pair& p, const Party& self, const Party& other, Vec2 normalTowardSelf) {
  Collider2D& mine = *self.collider;
  Collider2D& theirs = *other.collider;
  GameObject* receivers[2] = {&mine.gameObject(), nullptr};
  if (Rigidbody2D* rb = self.rigidbody.get(); rb && &rb->gameObject() != receivers[0]) receivers[1] = &rb->gameObject();

  Collision2D collision;
  if (!p.touch.trigger) {
    collision.collider = &theirs;
    collision.otherCollider = &mine;
    collision.rigidbody = other.rigidbody.get();
    if (enter) {
      collision.relativeVelocity = other.velocity - self.velocity;
      collision.normal = normalTowardSelf;
      collision.contacts = p.touch.points;
    }
  }
  for (GameObject* go : receivers) {
    if (!go) continue;
    const auto& components = go->components();
    // Indexed, with the size read on each turn, because a callback may add components during the
    // walk.
    for (std::size_t i = 0; i < components.size(); ++i) {
      Component& c = *components[i];
      if (p.touch.trigger) {
        if (enter)
          c.onTriggerEnter2D(theirs);
        else
          c.onTriggerExit2D(theirs);
      } else {
        if (enter)
          c.onCollisionEnter2D(collision);
        else
          c.onCollisionExit2D(collision);
      }
    }
  }
}

}  // namespace tf
