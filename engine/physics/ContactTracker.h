#pragma once
// Internal to the physics module. Box2D reports begin and end per fixture pair and also when
// fixtures are rebuilt; the game wants one enter per collider pair while they overlap and one
// exit when they part. Counts per pair are kept as Box2D reports them, and only the change
// between two deliveries is sent, so a rebuild that leaves a pair touching says nothing.
#include "engine/math/Vec2.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace tf {

class Collider2D;
class Rigidbody2D;

class ContactTracker {
 public:
  struct Side {
    std::uint32_t id = 0;
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;  // the body it belongs to, if any
    Vec2 velocity;
  };
  struct Touch {
    bool trigger = false;
    Vec2 normal;  // from a toward b
    std::vector<Vec2> points;
  };

  void begin(const Side& a, const Side& b, const Touch& touch);
  void end(std::uint32_t a, std::uint32_t b);
  // Sends the enters and exits due since the last call, in the order the pairs changed.
  void deliver();
  // The collider is gone: its pairs end now, with exits for those that had entered. Called
  // from inside a callback, the exits follow as soon as that callback's event has reached
  // both sides, so nobody hears an exit before its enter.
  void drop(std::uint32_t id);

 private:
  struct Party {
    std::uint32_t id = 0;
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;
    Vec2 velocity;
  };
  struct Pair {
    Party a, b;  // a has the lower id
    int touching = 0;
    bool entered = false;
    Touch touch;
  };

  static std::uint64_t key(std::uint32_t a, std::uint32_t b);
  void dispatch(bool enter, const Pair& p);
  static void send(bool enter, const Pair& p);
  static void sendTo(bool enter, const Pair& p, const Party& self, const Party& other, Vec2 normalTowardSelf);

  std::unordered_map<std::uint64_t, Pair> pairs_;
  std::vector<std::uint64_t> changed_;
  int sending_ = 0;              // events being sent, callbacks included
  std::vector<Pair> heldExits_;  // dropped while sending
};

}  // namespace tf
