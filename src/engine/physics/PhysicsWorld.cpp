#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <btBulletDynamicsCommon.h>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/physics/BulletBlocks.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/ConstantForce.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PairRoom.h"
#include "engine/physics/PhysicsSolver.h"
#include "engine/physics/RayQuery.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

struct PhysicsWorld::Bullet {
    static btDefaultCollisionConstructionInfo pools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = kContactsRoom;
        info.m_defaultMaxCollisionAlgorithmPoolSize = kContactsRoom;
        return info;
    }
    btDefaultCollisionConfiguration config{pools()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    PhysicsSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    CollisionFilter filter;
};

namespace {

/// Closest hit that is not a trigger, a tyre, the ignored object or a dynamic body lighter than
/// `light`; remembers the compound child.
struct RayCallback : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, const btCollisionObject* skip, float light_limit)
        : ClosestRayResultCallback(from, to), ignore(skip), light(light_limit) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (o == ignore || (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE)) return false;
        if (proxy->m_collisionFilterGroup == groups::kTyre) return false;
        if (light <= 0.0f) return true;
        const PhysicsProxy* p = proxy_of(*o);
        return !(p && p->body && !p->body->is_kinematic() && p->body->mass() < light);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normal_in_world);
    }
    const btCollisionObject* ignore;
    float light;
    int child = -1;
};

int depth_of(const Node& n) {
    int d = 0;
    for (const Node* p = n.parent(); p; p = p->parent()) ++d;
    return d;
}

template <class T> bool erase_member(std::vector<T*>& list, T& member) {
    auto it = std::find(list.begin(), list.end(), &member);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

} // namespace

PhysicsWorld::PhysicsWorld(Scene& scene) : scene_(&scene), bt_(std::make_unique<Bullet>()) {
    [[maybe_unused]] static const bool from_blocks = bullet_blocks::installed(); // links them in
    // Joints and forces come and go in play (a load slung, the crane's hook released): room for
    // them now, so that does not grow the lists.
    joints_.reserve(kPartsRoom);
    forces_.reserve(kPartsRoom);
    bt_->world.setGravity(to_bt(kGravity));
    make_pair_room(*bt_->world.getPairCache(), kPairsRoom);
    bt_->world.getPairCache()->setOverlapFilterCallback(&bt_->filter);
    // A heavy body standing on a few box feet (the crane carrier on its outrigger pads) needs
    // friction across each contact as well as along its slip, and more passes than Bullet's ten,
    // to come to rest; with less it rocks on its feet and wanders off by centimetres a second.
    // Most steps settle sooner: the solver stops once a pass changes next to nothing.
    btContactSolverInfo& solver = bt_->world.getSolverInfo();
    solver.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    solver.m_numIterations = kSolverPasses;
    solver.m_leastSquaresResidualThreshold = kSolverSettled;
    // Islands go to the solver in small batches rather than Bullet's batches of 128 rows, so one
    // that has settled (a carrier standing on its pads) stops while another (a load swinging on
    // its rope, a trailer finding its feet) still takes every pass.
    solver.m_minimumSolverBatchSize = kSolverBatch;
    // Bounds are worked out again for awake objects only; what moves asleep (scenery) does it itself.
    bt_->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    // The scene removes its components first; anything left is taken out before Bullet goes.
    while (!wheels_.empty()) remove(*wheels_.back());
    while (!joints_.empty()) remove(*joints_.back());
    while (!forces_.empty()) remove(*forces_.back());
    for (Collider* c : colliders_.items())
        if (c) remove(*c);
    while (!bodies_.empty()) remove(*bodies_.back());
}

PhysicsWorld* PhysicsWorld::of(const Scene& scene) { return scene.service<PhysicsWorld>(); }

btDiscreteDynamicsWorld& PhysicsWorld::bullet() { return bt_->world; }

void PhysicsWorld::add(RigidBody& b) {
    bodies_.push_back(&b);
    write_order_.reserve(bodies_.size()); // grows here, not in a step
    ++bodies_version_;
    dirty_ = true;
}
void PhysicsWorld::add(Joint& j) { joints_.push_back(&j); dirty_ = true; }
void PhysicsWorld::add(ConstantForce& f) { forces_.push_back(&f); }
void PhysicsWorld::add(WheelCollider& w) { wheels_.push_back(&w); }

void PhysicsWorld::add(Collider& c) {
    if (c.serial() == 0) c.set_serial(++next_serial_);
    colliders_.add(&c, c.world_slot);
    dirty_ = true;
}

void PhysicsWorld::remove(RigidBody& b) {
    if (std::find(bodies_.begin(), bodies_.end(), &b) == bodies_.end()) return;
    // Everything holding Bullet pointers into this body lets go first.
    for (Joint* j : joints_) if (j->uses(b)) j->unlink(*this);
    for (WheelCollider* w : wheels_) if (w->body() == &b) w->unlink(*this);
    if (b.owned_colliders > 0)
        for (Collider* c : colliders_.items()) if (c && c->owner() == &b) c->unlink(*this);
    b.unlink(*this);
    erase_member(bodies_, b);
    ++bodies_version_;
    dirty_ = true;
}

void PhysicsWorld::remove(Collider& c) {
    if (!colliders_.remove(&c, c.world_slot)) return;
    events_.forget(c);
    c.unlink(*this);
    dirty_ = true;
}

void PhysicsWorld::remove(Joint& j) {
    if (erase_member(joints_, j)) j.unlink(*this);
}

void PhysicsWorld::remove(ConstantForce& f) { erase_member(forces_, f); }

void PhysicsWorld::remove(WheelCollider& w) {
    if (erase_member(wheels_, w)) w.unlink(*this);
}

void PhysicsWorld::purge_destroyed() {
    // A component marked for destruction stops taking part now, not at the end of the frame.
    for (std::size_t i = wheels_.size(); i-- > 0;) if (wheels_[i]->pending_destroy()) remove(*wheels_[i]);
    for (std::size_t i = joints_.size(); i-- > 0;) if (joints_[i]->pending_destroy()) remove(*joints_[i]);
    for (std::size_t i = forces_.size(); i-- > 0;) if (forces_[i]->pending_destroy()) remove(*forces_[i]);
    const auto& colliders = colliders_.items();
    for (std::size_t i = colliders.size(); i-- > 0;) if (colliders[i] && colliders[i]->pending_destroy()) remove(*colliders[i]);
    for (std::size_t i = bodies_.size(); i-- > 0;) if (bodies_[i]->pending_destroy()) remove(*bodies_[i]);
}

void PhysicsWorld::sync() {
    purge_destroyed();
    colliders_.compact([](Collider& c) -> std::size_t& { return c.world_slot; });
    for (Collider* c : colliders_.items()) c->sync(*this);
    for (RigidBody* b : bodies_) b->sync(*this);
    for (Joint* j : joints_) j->sync(*this);
    dirty_ = false;
}

void PhysicsWorld::on_fixed_step(float dt) {
    ++steps_;
    sync();
    if (steps_ == 1) make_room();
    for (RigidBody* b : bodies_) b->begin_step(dt);
    for (ConstantForce* f : forces_) f->apply();
    for (WheelCollider* w : wheels_) w->begin_step(*this, dt);
    for (RigidBody* b : bodies_) b->apply_torque(dt);
    bt_->world.stepSimulation(dt, 0);
    write_back();
    for (WheelCollider* w : wheels_) w->end_step(dt);
    events_.collect(bt_->dispatcher);
    events_.deliver();
}

void PhysicsWorld::make_room() {
    // What the scene shows later (a trailer's bodies and wheels at 2 s) joins lists with room.
    bodies_.reserve(bodies_.size() + kPartsRoom);
    write_order_.reserve(bodies_.capacity());
    wheels_.reserve(wheels_.size() + kPartsRoom);
    colliders_.reserve(colliders_.items().size() + kCollidersRoom);
}

void PhysicsWorld::write_back() {
    if (ordered_bodies_ != bodies_version_ || ordered_hierarchy_ != Node::hierarchy_version()) order_writes();
    for (auto& [depth, i] : write_order_) bodies_[i]->write_back();
}

void PhysicsWorld::order_writes() {
    // Parents first, so a body below another body lands where it belongs; the order holds while
    // the same bodies take part under the same parents.
    write_order_.clear();
    for (std::size_t i = 0; i < bodies_.size(); ++i) write_order_.emplace_back(depth_of(bodies_[i]->node()), i);
    if (!std::is_sorted(write_order_.begin(), write_order_.end())) std::sort(write_order_.begin(), write_order_.end());
    ordered_bodies_ = bodies_version_;
    ordered_hierarchy_ = Node::hierarchy_version();
}

bool PhysicsWorld::raycast(vec3 origin, vec3 direction, float max_distance, RaycastHit& hit, const RigidBody* ignore) {
    if (dirty_) sync();
    return cast(origin, direction, max_distance, ignore ? ignore->bullet() : nullptr, hit);
}

bool PhysicsWorld::cast(vec3 origin, vec3 direction, float max_distance, const btCollisionObject* ignore,
                        RaycastHit& hit, float light_limit) {
    float length = glm::length(direction);
    if (!(length > 0.0f) || !std::isfinite(length) || !(max_distance > 0.0f) || !std::isfinite(glm::length(origin)))
        return false;
    max_distance = std::min(max_distance, kMaxRayLength);
    btVector3 from = to_bt(origin), to = to_bt(origin + direction / length * max_distance);
    RayCallback cb(from, to, ignore, light_limit);
    if (!cast_by_grid(from, to, cb)) ray_query(bt_->world, from, to, cb);
    if (!cb.hasHit()) return false;
    const PhysicsProxy* p = proxy_of(*cb.m_collisionObject);
    hit.point = from_bt(cb.m_hitPointWorld);
    hit.normal = glm::normalize(from_bt(cb.m_hitNormalWorld));
    hit.distance = cb.m_closestHitFraction * max_distance;
    hit.collider = p ? (p->collider ? p->collider : p->body->collider_at(cb.child)) : nullptr;
    hit.rigidbody = p ? p->body : nullptr;
    return true;
}

bool PhysicsWorld::grid_ready() {
    if (filed_version_ == scenery_version_) return true;
    // Scenery that moved again within a step of being filed keeps moving: rays walk the tree
    // until it has stood still for a step, rather than filing it anew every step.
    if (filed_step_ != 0 && scenery_changed_step_ <= filed_step_ + 1 && scenery_changed_step_ == steps_) return false;
    pieces_.clear();
    for (Collider* c : colliders_.items())
        if (btCollisionObject* o = c ? c->scenery() : nullptr; o && o->getBroadphaseHandle()) pieces_.push_back(o);
    scenery_.build(pieces_);
    filed_version_ = scenery_version_;
    filed_step_ = steps_;
    return true;
}

bool PhysicsWorld::cast_by_grid(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result) {
    if (!grid_ready()) return false;
    RaySegment ray(from, to, result);
    // Every object whose bounds in the broadphase the ray meets, as the broadphase's own walk
    // would find them: the scenery under the ray, then the bodies.
    auto test = [&](btCollisionObject& o) {
        const btBroadphaseProxy* p = o.getBroadphaseHandle();
        if (p && result.m_closestHitFraction > 0 && ray.meets(*p)) ray.process(p);
    };
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    if (!scenery_.visit(lo, hi, test)) return false;
    for (RigidBody* b : bodies_)
        if (btRigidBody* o = b->bullet()) test(*o);
    return true;
}

void PhysicsWorld::wake_touching(const btCollisionObject& object) {
    btDispatcher& d = bt_->dispatcher;
    for (int i = 0; i < d.getNumManifolds(); ++i) {
        const btPersistentManifold* m = d.getManifoldByIndexInternal(i);
        const btCollisionObject* other = m->getBody0() == &object ? m->getBody1()
                                       : m->getBody1() == &object ? m->getBody0() : nullptr;
        if (other) const_cast<btCollisionObject*>(other)->activate();
    }
}

PhysicsWorld::Stats PhysicsWorld::stats() const {
    return {bodies_.size(), colliders_.size(), joints_.size(), forces_.size(), wheels_.size(),
            bt_->world.getNumCollisionObjects(), bt_->world.getNumConstraints(), events_.pair_count()};
}

} // namespace engine
