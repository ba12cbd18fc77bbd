/*
 * Runs Box2D for the engine's rigid bodies and colliders, keeping one record per active component
 * and matching records to transforms by polling. A step goes through sync, the Box2D step,
 * writeBack and contact delivery; a ray cast also starts with sync. sync compares the pose,
 * ancestry and layer last seen with the present ones and updates only what differs, so moving an
 * object needs no call into this class. Fixtures are built during sync, not when a component is
 * added. Angles are degrees on the engine side and radians in Box2D, converted where they cross.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BodyRecord.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderRecord.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

#include <box2d/box2d.h>

#include <array>
#include <cmath>

namespace tf {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Placements are worked out from local values, so this only has to absorb float noise.
constexpr float kPlacementTolerance = 1e-4f;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Relies on makeFixtures having stored the record's address in the fixture. Records are held by
// unique_ptr, so that address survives the list growing or being reordered.
ColliderRecord& colliderOf(b2Fixture* f) { return *reinterpret_cast<ColliderRecord*>(f->GetUserData().pointer); }

// Gives 0 outside 0..31, where the shift itself would be undefined. Callers use the 0 as "matches
// nothing".
std::uint32_t layerBit(int layer) { return layer >= 0 && layer < ProjectSettings::kLayerCount ? 1u << layer : 0u; }

// Removes entry i by moving the last one into its place.
template <class Record> void eraseAt(std::vector<std::unique_ptr<Record>>& list, std::size_t i) {
  if (i + 1 != list.size()) {
    // The moved record must learn its new index, because its own removal later uses it. Removing
    // entry 1 of 4 puts the former entry 3 at index 1.
    list[i] = std::move(list.back());
    list[i]->index = i;
  }
  list.pop_back();
}

// Says how much work a collider needs: nothing, a fresh placement check through place(), or a full
// build() that also looks for its body again.
enum class Ancestry { Same, Moved, Reparented };

// Compares the object's ancestry with what the fixtures were built for. Positions matter only
// below the body's object: moving the body itself is the body's business.
Ancestry compare(const ColliderRecord& c, const GameObject* bodyObject) {
  std::size_t i = 0;
  bool atOrAboveBody = false;
  Ancestry result = Ancestry::Same;
  for (const GameObject* g = &c.collider->gameObject(); g; g = g->parent(), ++i) {
    // A chain longer than the remembered one, or a different object at the same height, means the
    // collider may belong to another body.
    if (i >= c.links.size() || c.links[i].object != g) return Ancestry::Reparented;
    // Set before the position test below, so the body's own object is already exempt from it.
    // Rotation and scale still count at all heights, since scales above the body stretch the shape
    // too.
    atOrAboveBody = atOrAboveBody || g == bodyObject;
    const Transform& t = g->transform();
    const ColliderRecord::Link& l = c.links[i];
    const Vec3 s = t.localScale();
    bool same = t.localRotation() == l.rotation && s.x == l.scale.x && s.y == l.scale.y;
    if (!atOrAboveBody) same = same && t.localPosition().x == l.position.x && t.localPosition().y == l.position.y;
    // The walk goes on after a change is found, because a different parent further up still has to
    // win over Moved.
    if (!same) result = Ancestry::Moved;
  }
  // A shorter chain also counts as reparented: with two links remembered and the object now a
  // root, i ends at 1.
  return i == c.links.size() ? result : Ancestry::Reparented;
}

// Stores the chain from the collider's object up to the root, the order in which compare() walks
// it.
void remember(ColliderRecord& c) {
  c.links.clear();
  for (const GameObject* g = &c.collider->gameObject(); g; g = g->parent()) {
    const Transform& t = g->transform();
    c.links.push_back({g, t.localPosition(), t.localRotation(), t.localScale()});
  }
}

struct ClosestHit final : b2RayCastCallback {
  std::uint32_t mask = 0;
  RaycastHit2D hit;
  float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
    const ColliderRecord& r = colliderOf(f);
    // A negative return makes Box2D ignore this fixture and carry on with the ray unshortened. A
    // collider on a layer outside 0..31 has no bit and is skipped whatever the mask.
    if ((mask & layerBit(r.layer)) == 0) return -1;  // skip it
    hit.collider = r.collider;
    hit.point = fromB2(point);
    hit.normal = fromB2(normal);
    hit.fraction = fraction;
    // Returning the fraction cuts the ray at this hit, so a later report can only be nearer and
    // may simply overwrite the stored one.
    return fraction;  // look only for nearer ones
  }
};

}  // namespace

struct PhysicsWorld::Impl final : b2ContactListener, b2ContactFilter {
  Engine* engine = nullptr;
  b2World world{b2Vec2(0, -kGravity)};
  // Row a, bit b tells whether layers a and b collide. Both halves are kept equal, because Box2D
  // may pass a pair of fixtures in either order.
  std::array<std::uint32_t, ProjectSettings::kLayerCount> collidesWith{};
  std::vector<std::unique_ptr<BodyRecord>> bodies;
  std::vector<std::unique_ptr<ColliderRecord>> colliders;
  ContactTracker contacts;
  // Contacts are tracked by this id, not by the list index, which changes when eraseAt moves a
  // record.
  std::uint32_t nextColliderId = 1;
  std::vector<ShapePart> parts;  // scratch for building fixtures

  Impl() {
    collidesWith.fill(~0u);
    world.SetContactListener(this);
    world.SetContactFilter(this);
  }

  void readLayers(const ProjectSettings& s) {
    for (const LayerPair& p : s.ignoredCollisions) {
      const int a = s.layerIndex(p.a), b = s.layerIndex(p.b);
      if (a < 0 || b < 0) {
        log::error("Physics: ignored collision names an unknown layer (\"{}\", \"{}\")", p.a, p.b);
        continue;
      }
      // For layers 2 and 5 this clears bit 5 of row 2, and the next line clears bit 2 of row 5.
      collidesWith[static_cast<std::size_t>(a)] &= ~(1u << b);
      collidesWith[static_cast<std::size_t>(b)] &= ~(1u << a);
    }
  }

  bool collide(int a, int b) const {
    // The test of a comes first because it also guards the array index: for a = -1 the right side
    // is not evaluated.
    return layerBit(a) && (collidesWith[static_cast<std::size_t>(a)] & layerBit(b)) != 0;
  }

  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return collide(colliderOf(a).layer, colliderOf(b).layer); }

  // Copies the velocity at the moment of contact, since the solver may change it before the event
  // is delivered after the step. The rigidbody is null for a collider on its own static body.
  static ContactTracker::Side side(b2Fixture* f) {
    const ColliderRecord& r = colliderOf(f);
    return {r.id, r.collider, r.attached ? r.attached->rigidbody : nullptr, fromB2(f->GetBody()->GetLinearVelocity())};
  }

  void BeginContact(b2Contact* c) override {
    ContactTracker::Touch touch;
    // One sensor fixture is enough to make the pair a trigger. Box2D computes no manifold for such
    // a contact, so normal and points are filled in only for solid pairs.
    touch.trigger = c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor();
    if (!touch.trigger) {
      b2WorldManifold wm;
      c->GetWorldManifold(&wm);
      // Box2D's normal points from fixture A to fixture B, so the sides have to be handed to the
      // tracker in that same order.
      touch.normal = fromB2(wm.normal);
      for (int i = 0; i < c->GetManifold()->pointCount; ++i) touch.points.push_back(fromB2(wm.points[i]));
    }
    contacts.begin(side(c->GetFixtureA()), side(c->GetFixtureB()), touch);
  }

  // Box2D also calls this outside its step, from DestroyFixture and DestroyBody. The collider
  // records must therefore still be alive when fixtures are destroyed.
  void EndContact(b2Contact* c) override {
    contacts.end(colliderOf(c->GetFixtureA()).id, colliderOf(c->GetFixtureB()).id);
  }

  // Null until the first build, and again after removeBody has detached the collider. The fixture
  // list is empty in both cases.
  b2Body* bodyOf(const ColliderRecord& c) const { return c.attached ? c.attached->body : c.ownBody; }

  const GameObject& bodyObject(const ColliderRecord& c) const {
    return c.attached ? c.attached->rigidbody->gameObject() : c.collider->gameObject();
  }

  void setLayer(ColliderRecord& c, int layer) {
    if (!layerBit(layer))
      log::error("Physics: object \"{}\" is on layer {}, outside 0..31; it touches nothing",
                 c.collider->gameObject().name(), layer);
    // An invalid layer is stored as well, so syncCollider sees no difference next time and the
    // error is not logged again at each sync.
    c.layer = layer;
  }

  // Picks up what code changed since the last step: moved objects, reparented or rescaled
  // colliders, new colliders and bodies, layers.
  void sync() {
    // Bodies take their poses first, then colliders attach to them. Mass comes last because
    // building or dropping fixtures marks it dirty, and one pass then covers all colliders of a
    // body.
    for (auto& b : bodies) readPose(*b);
    for (auto& c : colliders) syncCollider(*c);
    for (auto& b : bodies)
      if (b->massDirty) applyMass(*b);
  }

  void readPose(BodyRecord& b) {
    const Transform& t = b.rigidbody->transform();
    const Vec3 p = t.position();
    const float r = t.rotation();
    // Exact comparison works because writeBack stores the very values the transform returned. An
    // untouched body passes here without being moved or woken, so it can fall asleep.
    if (p.x == b.seenPosition.x && p.y == b.seenPosition.y && r == b.seenRotation) return;
    b.body->SetTransform({p.x, p.y}, r * mathf::kDeg2Rad);
    // SetTransform does not wake a body, so one moved into the air while asleep would otherwise
    // hang there.
    b.body->SetAwake(true);
    b.seenPosition = {p.x, p.y};
    b.seenRotation = r;
  }

  void syncCollider(ColliderRecord& c) {
    if (!c.dirty) {
      switch (compare(c, &bodyObject(c))) {
        case Ancestry::Reparented: c.dirty = true; break;
        case Ancestry::Moved: place(c); break;
        case Ancestry::Same: break;
      }
    }
    if (c.dirty) {
      build(c);
      return;
    }
    GameObject& go = c.collider->gameObject();
    if (c.ownBody) {
      const Vec3 p = go.transform().position();
      const float r = go.transform().rotation();
      if (p.x != c.seenPosition.x || p.y != c.seenPosition.y || r != c.seenRotation) {
        // Old neighbours are found through the body's contacts, so they are woken before the move.
        // New ones are found by a query around the fixtures, which must already be in the new
        // place.
        wakeTouching(c.ownBody);
        c.ownBody->SetTransform({p.x, p.y}, r * mathf::kDeg2Rad);
        wakeOverlapping(c.fixtures);
        c.seenPosition = {p.x, p.y};
        c.seenRotation = r;
      }
    }
    if (go.layer() != c.layer) {
      // The new layer has to be stored before Refilter, because the filtering it requests ends in
      // ShouldCollide, which reads the record's layer.
      setLayer(c, go.layer());
      for (b2Fixture* f : c.fixtures) f->Refilter();
    }
  }

  // The ancestry moved or rescaled: rebuild the fixtures only if the shape really moved.
  void place(ColliderRecord& c) {
    remember(c);
    const ShapePlacement p = ShapePlacement::between(c.collider->transform(), bodyObject(c).transform());
    // A body turned by the simulation changes its own local rotation, so compare() reports Moved
    // although the shape is still in place. This test keeps the fixtures and their contacts. The
    // stored placement stays the one the fixtures were built with, so small drifts cannot add up
    // unnoticed.
    if (p.near(c.placement, kPlacementTolerance)) return;
    dropFixtures(c);
    c.placement = p;
    makeFixtures(c);
  }

  // Passes over a Rigidbody2D that has no record, so a collider below an inactive body joins the
  // next active one above it, or gets null if there is none.
  BodyRecord* findBody(const GameObject& go) const {
    for (const GameObject* g = &go; g; g = g->parent())
      if (const Rigidbody2D* rb = g->getComponent<Rigidbody2D>())
        if (BodyRecord* b = PhysicsWorld::bodyRecordOf(*rb)) return b;
    return nullptr;
  }

  // Joins the nearest body (or a static body of its own) and builds the fixtures afresh.
  void build(ColliderRecord& c) {
    GameObject& go = c.collider->gameObject();
    // Must come before attached or ownBody changes, since dropFixtures uses them to find the body
    // that holds the old fixtures.
    dropFixtures(c);
    BodyRecord* body = findBody(go);
    if (body && c.ownBody) {
      world.DestroyBody(c.ownBody);
      c.ownBody = nullptr;
    }
    c.attached = body;
    if (!body) {
      const Vec3 p = go.transform().position();
      const float r = go.transform().rotation();
      if (!c.ownBody) {
        b2BodyDef def;
        def.type = b2_staticBody;
        c.ownBody = world.CreateBody(&def);
      }
      c.ownBody->SetTransform({p.x, p.y}, r * mathf::kDeg2Rad);
      c.seenPosition = {p.x, p.y};
      c.seenRotation = r;
    }
    remember(c);
    setLayer(c, go.layer());
    // Needs attached to be up to date, as it selects the frame. On a static body of its own, the
    // collider is placed relative to itself and only scale remains.
    c.placement = ShapePlacement::between(go.transform(), bodyObject(c).transform());
    makeFixtures(c);
    c.dirty = false;
  }

  void makeFixtures(ColliderRecord& c) {
    parts.clear();
    c.collider->shapeParts(c.placement, parts);
    b2Body* body = bodyOf(c);
    for (const ShapePart& part : parts) {
      b2CircleShape circle;
      b2PolygonShape quad;
      b2FixtureDef def;
      def.density = 1;  // the body's mass is set from its Rigidbody2D afterwards
      def.isSensor = c.collider->isTrigger();
      def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
      if (part.kind == ShapePart::Kind::Circle) {
        circle.m_p = toB2(part.center);
        circle.m_radius = part.radius;
        def.shape = &circle;
      } else {
        b2Vec2 corners[4];
        for (int i = 0; i < 4; ++i) corners[i] = toB2(part.corners[static_cast<std::size_t>(i)]);
        // Set builds the convex hull of the points, so corners in either winding will do.
        quad.Set(corners, 4);
        def.shape = &quad;
      }
      // CreateFixture clones the shape, which is why the locals of this loop may serve as its
      // source.
      c.fixtures.push_back(body->CreateFixture(&def));
    }
    wakeOverlapping(c.fixtures);
    // Creating a fixture with a density makes Box2D recompute the body's mass, replacing the one
    // set by the game. The flag has sync put it back.
    if (c.attached) c.attached->massDirty = true;
  }

  // Box2D never updates a contact whose bodies all sleep or are static, so a sleeping body
  // would not feel a collider made, rebuilt or moved onto it, nor one moved off it. Wake them.
  static void wakeTouching(b2Body* body) {
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next)
      if (e->contact->IsTouching()) e->other->SetAwake(true);
  }

  void wakeOverlapping(const std::vector<b2Fixture*>& fixtures) {
    struct Wake final : b2QueryCallback {
      bool ReportFixture(b2Fixture* f) override {
        f->GetBody()->SetAwake(true);  // a no-op on static bodies
        return true;
      }
    } wake;
    // Fixtures of a disabled body have no broad-phase entry, hence no box to ask for. The query
    // also finds the fixture itself, so the collider's own body wakes too.
    for (b2Fixture* f : fixtures)
      if (f->GetBody()->IsEnabled()) world.QueryAABB(&wake, f->GetAABB(0));
  }

  void dropFixtures(ColliderRecord& c) {
    b2Body* body = bodyOf(c);
    for (b2Fixture* f : c.fixtures) body->DestroyFixture(f);
    c.fixtures.clear();
    if (c.attached) c.attached->massDirty = true;
  }

  // Box2D derives mass from fixture densities; the game sets it per body. Keep the shape's
  // centre and scale its inertia to the set mass.
  void applyMass(BodyRecord& b) {
    b.massDirty = false;
    // Only dynamic bodies have mass. Clearing the flag first loses nothing, because applyBodyType
    // calls this again when the body turns dynamic.
    if (b.body->GetType() != b2_dynamicBody) return;
    // Starts again from the fixtures, so that repeated calls do not scale an already scaled
    // inertia. With density 1, a 2 by 1 box has mass 2; a set mass of 6 then multiplies its
    // inertia by 3.
    b.body->ResetMassData();
    b2MassData md;
    b.body->GetMassData(&md);
    const float mass = b.rigidbody->mass();
    md.I *= mass / md.mass;  // Box2D leaves a dynamic body at least mass 1
    md.mass = mass;
    b.body->SetMassData(&md);
  }

  void writeBack(BodyRecord& b) {
    if (!b.body->IsEnabled()) return;
    Transform& t = b.rigidbody->transform();
    const Vec3 now = t.position();
    const float rotationNow = t.rotation();
    const Vec2 p = fromB2(b.body->GetPosition());
    const float r = b.body->GetAngle() * mathf::kRad2Deg;
    // The transform still held the seen pose after sync, so a difference here comes from a parent
    // written back before this body.
    const bool carried = now.x != b.seenPosition.x || now.y != b.seenPosition.y || rotationNow != b.seenRotation;
    if (!carried) {
      t.setPosition({p.x, p.y, now.z});
      t.setRotation(r);
    } else {
      // A parent body moved it earlier in this write-back: its own motion comes on top.
      t.setPosition({now.x + p.x - b.seenPosition.x, now.y + p.y - b.seenPosition.y, now.z});
      t.setRotation(rotationNow + r - b.seenRotation);
    }
    // Read back instead of reusing the values just set, since the conversion to local values and
    // back may round. Otherwise readPose could take the rounding for a move and wake the body.
    const Vec3 after = t.position();
    b.seenPosition = {after.x, after.y};
    b.seenRotation = t.rotation();
    if (carried) {
      // Box2D knows only the body's own motion, so the carried pose has to be put into it as well.
      b.body->SetTransform(toB2(b.seenPosition), b.seenRotation * mathf::kDeg2Rad);
      b.body->SetAwake(true);
    }
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
  PhysicsWorld& w = engine.slot<PhysicsWorld>();
  if (!w.impl_->engine) w.attach(engine);
  return w;
}

void PhysicsWorld::attach(Engine& engine) {
  // The engine pointer doubles as the attached mark that of() tests, so the step hook is added
  // once.
  impl_->engine = &engine;
  impl_->readLayers(engine.settings());
  engine.addHook(Engine::Phase::Physics, [this] { step(impl_->engine->time().fixedDeltaTime()); });
}

BodyRecord* PhysicsWorld::bodyRecordOf(const Rigidbody2D& rb) { return rb.record_; }

Vec2 PhysicsWorld::gravity() const { return fromB2(impl_->world.GetGravity()); }
void PhysicsWorld::setGravity(Vec2 g) { impl_->world.SetGravity(toB2(g)); }

bool PhysicsWorld::layersCollide(int a, int b) const { return impl_->collide(a, b); }

std::size_t PhysicsWorld::bodyCount() const { return impl_->bodies.size(); }
std::size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }

void PhysicsWorld::step(float dt) {
  // Written as a negation so that NaN is rejected along with zero and negative steps.
  if (!(dt > 0)) return;
  Impl& w = *impl_;
  w.sync();
  w.world.Step(dt, kVelocityIterations, kPositionIterations);
  for (auto& b : w.bodies) w.writeBack(*b);
  // Comes after the loop over the bodies, because event handlers may add or remove bodies and so
  // change that list.
  w.contacts.deliver();
}

RaycastHit2D PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, std::uint32_t layerMask) {
  const float length = direction.length();
  if (!(length > 0) || !(distance > 0) || !std::isfinite(distance) || !std::isfinite(length) ||
      !std::isfinite(origin.x) || !std::isfinite(origin.y))
    return {};
  // Objects moved by code since the last step are picked up first, so the ray meets them where
  // they are now.
  impl_->sync();
  ClosestHit cast;
  cast.mask = layerMask;
  // Direction need not be a unit vector: (3, 4) has length 5, so a distance of 10 doubles it to
  // (6, 8). A hit at fraction 0.25 then lies at distance 2.5.
  impl_->world.RayCast(&cast, toB2(origin), toB2(origin + direction * (distance / length)));
  cast.hit.distance = cast.hit.fraction * distance;
  return cast.hit;
}

BodyRecord* PhysicsWorld::addBody(Rigidbody2D& rb) {
  Impl& w = *impl_;
  auto record = std::make_unique<BodyRecord>();
  BodyRecord& b = *record;
  b.rigidbody = &rb;
  b.index = w.bodies.size();
  const Transform& t = rb.transform();
  const Vec3 p = t.position();
  // Starting with the current pose as the seen one keeps the first readPose from treating it as a
  // move.
  b.seenPosition = {p.x, p.y};
  b.seenRotation = t.rotation();

  b2BodyDef def;
  def.type = rb.isKinematic_ ? b2_kinematicBody : b2_dynamicBody;
  def.position = toB2(b.seenPosition);
  def.angle = b.seenRotation * mathf::kDeg2Rad;
  def.linearVelocity = toB2(rb.velocity_);
  def.angularVelocity = rb.angularVelocity_ * mathf::kDeg2Rad;
  def.gravityScale = rb.gravityScale_;
  def.linearDamping = rb.linearDamping_;
  def.fixedRotation = rb.freezeRotation_;
  def.enabled = rb.simulated_;
  b.body = w.world.CreateBody(&def);
  w.bodies.push_back(std::move(record));
  w.applyMass(b);

  // Colliders on this object and below may belong here now; the next sync sorts them out.
  const GameObject& go = rb.gameObject();
  for (auto& c : w.colliders) {
    const GameObject& cg = c->collider->gameObject();
    // The flag is needed because a new Rigidbody2D leaves the ancestry as it was, and compare()
    // would report Same.
    if (&cg == &go || cg.isChildOf(go)) c->dirty = true;
  }
  return &b;
}

void PhysicsWorld::removeBody(Rigidbody2D& rb) {
  Impl& w = *impl_;
  BodyRecord* b = rb.record_;
  if (!b) return;
  // Kept in the component so that addBody can start the next body with the same motion.
  rb.velocity_ = fromB2(b->body->GetLinearVelocity());
  rb.angularVelocity_ = b->body->GetAngularVelocity() * mathf::kRad2Deg;
  // Detaches the colliders before the body goes. Their records live on, and the next sync attaches
  // them to a body further up or gives them static ones.
  for (auto& c : w.colliders)
    if (c->attached == b) {
      c->fixtures.clear();  // they go with the body
      c->attached = nullptr;
      c->dirty = true;
    }
  w.world.DestroyBody(b->body);
  eraseAt(w.bodies, b->index);
  rb.record_ = nullptr;
}

void PhysicsWorld::applyBodyType(BodyRecord& b) {
  const Rigidbody2D& rb = *b.rigidbody;
  const b2BodyType type = rb.isKinematic_ ? b2_kinematicBody : b2_dynamicBody;
  if (b.body->GetType() != type) {
    b.body->SetType(type);
    // SetType drops the body's contacts and would only look for them again after the next
    // step, so a pair that still touches would hear an exit and a new enter. Placing the body
    // where it is makes Box2D look before the step.
    b.body->SetTransform(b.body->GetPosition(), b.body->GetAngle());
  }
  // Done only on a real change, because SetFixedRotation also zeroes the spin.
  if (b.body->IsFixedRotation() != rb.freezeRotation_) b.body->SetFixedRotation(rb.freezeRotation_);
  // Last, because SetType and SetFixedRotation both make Box2D recompute the mass from the
  // fixtures.
  impl_->applyMass(b);
}

// Makes only the record. The next sync finds the body and builds the fixtures.
ColliderRecord* PhysicsWorld::addCollider(Collider2D& c) {
  Impl& w = *impl_;
  auto record = std::make_unique<ColliderRecord>();
  record->id = w.nextColliderId++;
  record->collider = &c;
  record->index = w.colliders.size();
  ColliderRecord* r = record.get();
  w.colliders.push_back(std::move(record));
  return r;
}

void PhysicsWorld::removeCollider(Collider2D& c) {
  Impl& w = *impl_;
  ColliderRecord* r = c.record_;
  if (!r) return;
  // Runs while the record still exists, as ending the contacts reads it through the fixtures.
  w.dropFixtures(*r);
  if (r->ownBody) w.world.DestroyBody(r->ownBody);
  // Body and id are copied out because eraseAt frees the record.
  BodyRecord* body = r->attached;
  const std::uint32_t id = r->id;
  eraseAt(w.colliders, r->index);
  // Cleared before any game code runs, so a nested removal of this collider returns at the null
  // test.
  c.record_ = nullptr;
  if (body) w.applyMass(*body);
  w.contacts.drop(id);  // exits now, while both sides still exist; runs game code
}

}  // namespace tf
