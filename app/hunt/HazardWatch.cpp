#include "app/hunt/HazardWatch.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/monsters/DamagePlayerObject.h"
#include "game/monsters/HazardAxes.h"
#include "game/monsters/RayCastDamageObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tf::app {
namespace {

// The hunter's body as the hazards meet it, from the feet; a hazard counts from this close.
constexpr float kHalfWidth = 0.9f, kHeight = 1.7f, kReach = 0.45f;
constexpr float kLow = 0.75f;      // a hazard whose top stays below this over the feet is jumped over
constexpr double kStep = 0.02;     // the look-ahead's step
constexpr float kMaxFall = 40.0f;  // a fall faster than this is a jump between two looks, not gravity
constexpr int kMarkLooks = 3;      // a hazard not armed yet is a mark once it has lain still this many looks
// A beam is thin but the hunter's body is not; out of its line means this far clear of it, and
// farther when choosing where to stand, so that a beam swinging a little does not catch it again.
constexpr float kBeamHalfWidth = 0.5f, kBeamMargin = 0.3f, kBeamClear = 1.2f;
constexpr double kSweepStep = 0.02;                      // the look-ahead's step along a beam's sweep
constexpr float kEscapeStep = 0.5f, kEscapeFar = 12.0f;  // where the hunter could stand instead

float angleOf(Vec2 d) { return std::atan2(d.y, d.x); }

}  // namespace

void HazardWatch::look(Scene& scene, double now) {
  for (Track& t : tracks_) t.stale = true;
  for (DamagePlayerObject* h : scene.findObjectsOfType<DamagePlayerObject>()) {
    if (!h->isActiveAndEnabled()) continue;
    GameObject& object = h->gameObject();
    const Vec3 p = object.transform().position();
    const Vec2 at{p.x, p.y};
    const auto boxes = object.getComponents<Collider2D>();
    const bool armed =
        boxes.empty() || std::any_of(boxes.begin(), boxes.end(), [](Collider2D* b) { return b->enabled(); });
    auto t = std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& k) { return k.object == &object; });
    if (t == tracks_.end()) {
      tracks_.push_back({Ref<GameObject>(&object), at, {0, 0}, 0, now, 1, false, armed});
      continue;
    }
    t->stale = false;
    t->struck = t->struck || t->armed;
    t->armed = armed;
    const double dt = now - t->seenAt;
    if (dt <= 0) continue;
    const Vec2 v{static_cast<float>((at.x - t->at.x) / dt), static_cast<float>((at.y - t->at.y) / dt)};
    if (t->looks >= 2) t->fall = std::clamp(static_cast<float>((t->velocity.y - v.y) / dt), 0.0f, kMaxFall);
    t->velocity = v;
    t->at = at;
    t->seenAt = now;
    ++t->looks;
  }
  std::erase_if(tracks_, [](const Track& t) { return t.stale || !t.object; });
  beams_.clear();
  std::vector<BeamSeen> seen;
  for (RayCastDamageObject* b : scene.findObjectsOfType<RayCastDamageObject>()) {
    if (!b->isActiveAndEnabled() || b->totalTime >= b->boundTime || !b->hitEffect) continue;
    const Vec2 d = HazardAxes::forward(b->transform());
    if (d.length() == 0) continue;
    GameObject& object = b->gameObject();
    const bool live = b->totalTime >= b->startDelay;
    // How fast it turns, once it has burned for two looks; until then as the last of its name
    // did, mirrored for a monster facing the other way.
    const float mirror = d.x < 0 ? -1.0f : 1.0f;
    float turn = 0;
    const auto last =
        std::find_if(seenBeams_.begin(), seenBeams_.end(), [&](const BeamSeen& k) { return k.object == &object; });
    if (live && last != seenBeams_.end() && last->live && now > last->at) {
      const float step = std::remainder(angleOf(d) - angleOf(last->direction), 2 * std::numbers::pi_v<float>);
      turn = static_cast<float>(step / (now - last->at));
      sweeps_[object.name()] = turn * mirror;
    } else if (const auto learned = sweeps_.find(object.name()); learned != sweeps_.end()) {
      turn = learned->second * mirror;
    }
    seen.push_back({Ref<GameObject>(&object), d, now, live});
    const float length = std::max({b->endLineLength, b->startLineLength, b->lineLength});
    const double in = std::max(0.0, double(b->startDelay - b->totalTime));
    const double left = double(b->boundTime) - std::max(double(b->totalTime), double(b->startDelay));
    beams_.push_back({b->transform().position().xy(), d, length, in, left, turn});
  }
  seenBeams_ = std::move(seen);
}

Vec2 HazardWatch::directionAt(const BeamLine& b, double s) {
  const double burned = std::clamp(s - b.in, 0.0, b.left);
  const float a = angleOf(b.direction) + b.turn * static_cast<float>(burned);
  return {std::cos(a), std::sin(a)};
}

// The beam as a segment against the body's box, grown by the margin: whether any of it is inside.
bool HazardWatch::crosses(Vec2 origin, Vec2 direction, float length, Vec2 feet, float margin) {
  const float lo[2] = {feet.x - kBeamHalfWidth - margin, feet.y - margin};
  const float hi[2] = {feet.x + kBeamHalfWidth + margin, feet.y + kHeight + margin};
  const float from[2] = {origin.x, origin.y}, step[2] = {direction.x * length, direction.y * length};
  float t0 = 0, t1 = 1;
  for (int axis = 0; axis < 2; ++axis) {
    if (std::fabs(step[axis]) < 1e-6f) {
      if (from[axis] < lo[axis] || from[axis] > hi[axis]) return false;
      continue;
    }
    float a = (lo[axis] - from[axis]) / step[axis], b = (hi[axis] - from[axis]) / step[axis];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

std::optional<double> HazardWatch::burnsAt(const BeamLine& b, Vec2 feet, float margin, double horizon) {
  for (double s = b.in; s <= horizon + 1e-9 && s <= b.in + b.left; s += kSweepStep) {
    if (crosses(b.origin, directionAt(b, s), b.length, feet, margin)) return s;
    if (b.turn == 0) break;  // a beam that stays put burns there at once or never
  }
  return std::nullopt;
}

std::optional<HazardWatch::Beam> HazardWatch::beamOn(Vec2 feet, double horizon) const {
  std::optional<Beam> best;
  for (const BeamLine& b : beams_) {
    const auto in = burnsAt(b, feet, kBeamMargin, horizon);
    if (!in || (best && best->in <= *in)) continue;
    Beam found{*in, 0};
    for (float off = kEscapeStep; off <= kEscapeFar && found.away == 0; off += kEscapeStep) {
      // Clear of every beam there, all the way through their sweeps, not only of this one.
      for (int side : {1, -1}) {
        const Vec2 at{feet.x + side * off, feet.y};
        if (std::none_of(beams_.begin(), beams_.end(),
                         [&](const BeamLine& o) { return burnsAt(o, at, kBeamClear, horizon).has_value(); })) {
          found.away = side;
          break;
        }
      }
    }
    best = found;
  }
  return best;
}

std::optional<HazardWatch::Contact> HazardWatch::soonest(Vec2 feet, double horizon) const {
  std::optional<Contact> best;
  for (const Track& t : tracks_) {
    const bool mark =
        !t.armed && !t.struck && t.looks >= kMarkLooks && std::fabs(t.velocity.x) + std::fabs(t.velocity.y) < 0.5f;
    for (double s = 0; s <= horizon && (!best || s < best->in); s += kStep) {
      const float x = t.at.x + t.velocity.x * static_cast<float>(s);
      const float y = t.at.y + t.velocity.y * static_cast<float>(s) - 0.5f * t.fall * static_cast<float>(s * s);
      if (y < feet.y - kReach) break;  // come down to the ground short of the hunter
      if (std::fabs(x - feet.x) > kHalfWidth + kReach || y > feet.y + kHeight + kReach) continue;
      const bool sliding = std::fabs(t.velocity.x) > 2.0f && std::fabs(t.velocity.y) < 0.5f && t.fall == 0;
      best = Contact{s, sliding && t.at.y < feet.y + kLow, mark, t.at.x};
      break;
    }
  }
  return best;
}

}  // namespace tf::app
