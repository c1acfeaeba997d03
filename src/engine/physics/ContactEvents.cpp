/*
 * Turns Bullet's contact manifolds into callbacks on components. collect() reduces the manifolds
 * to one contact per collider pair, sorted by key, and merges that list with the previous one to
 * queue events; deliver() sends them out later. The merge relies on both lists being sorted by the
 * same keys, and forget() erases in place so that order survives. Events hold weak handles,
 * because a collider may be gone by the time its event is delivered.
 */
#include "engine/physics/ContactEvents.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionFilter.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

// A proxy that names a collider wins; otherwise the contact's child index picks one from the body.
// Null when it has neither.
Collider* collider_of(const PhysicsProxy& p, int child) {
    return p.collider ? p.collider : p.body ? p.body->collider_at(child) : nullptr;
}

// Uses the velocity from before the step, since contacts are read after the solver has changed it.
// A collider without a body counts as standing still.
vec3 velocity_at(const Collider& c, vec3 point) {
    return c.owner() ? c.owner()->pre_step_point_velocity(point) : vec3(0.0f);
}

} // namespace

ContactEvents::ContactEvents() {
    for (auto* list : {&current_, &previous_}) list->reserve(kRoomFor);
    for (auto* list : {&queue_, &delivering_, &urgent_}) list->reserve(kRoomFor);
}

// Distances are negative where shapes overlap, so the smallest is the deepest. A manifold without
// points gives null, and collect() skips it.
const btManifoldPoint* ContactEvents::deepest(const btPersistentManifold& m) {
    const btManifoldPoint* best = nullptr;
    for (int j = 0; j < m.getNumContacts(); ++j)
        if (!best || m.getContactPoint(j).getDistance() < best->getDistance()) best = &m.getContactPoint(j);
    return best;
}

bool ContactEvents::all_asleep_as_before(btDispatcher& dispatcher) const {
    // A count of -1 matches no dispatcher, so the first call and the one after forget() go on to a
    // full read.
    if (dispatcher.getNumManifolds() != manifolds_) return false;
    // A pair that came needs something awake or new; one that went leaves fewer manifolds.
    auto still = [](const btCollisionObject* o) { return o->isStaticObject() || !o->isActive(); };
    for (int i = 0; i < manifolds_; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (!still(m->getBody0()) || !still(m->getBody1())) return false;
    }
    return true;
}

void ContactEvents::collect(btDispatcher& dispatcher) {
    // Returning here leaves previous_ untouched, so a sleeping body inside a trigger causes no
    // false exit.
    if (all_asleep_as_before(dispatcher)) return;
    manifolds_ = dispatcher.getNumManifolds();
    current_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        // Every point of a manifold belongs to the same pair of colliders: compound children
        // get manifolds of their own.
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const PhysicsProxy* p0 = proxy_of(*m->getBody0());
        const PhysicsProxy* p1 = proxy_of(*m->getBody1());
        const btManifoldPoint* pt = deepest(*m);
        if (p0 && p1 && pt) add_contact(collider_of(*p0, pt->m_index0), collider_of(*p1, pt->m_index1), *pt);
    }
    // Distance comes last so that a pair's deepest contact sorts first, the one std::unique keeps:
    // of 0.004 and -0.01 for one pair, -0.01 stays.
    std::sort(current_.begin(), current_.end(), [](const Contact& x, const Contact& y) {
        if (x.key_a != y.key_a) return x.key_a < y.key_a;
        if (x.key_b != y.key_b) return x.key_b < y.key_b;
        return x.distance < y.distance;
    });
    // Keep the deepest contact of each pair.
    current_.erase(std::unique(current_.begin(), current_.end(),
                               [](const Contact& x, const Contact& y) { return x.same_pair(y); }),
                   current_.end());
    compare_with_previous();
}

void ContactEvents::add_contact(Collider* c0, Collider* c1, const btManifoldPoint& pt) {
    if (!c0 || !c1 || c0 == c1) return;
    bool trigger = c0->is_trigger || c1->is_trigger;
    float distance = pt.getDistance();
    // A gap of 0.005 m counts as touching between solid colliders but is dropped if either one is
    // a trigger.
    if (distance > (trigger ? 0.0f : kTouchDistance)) return;
    // Ordering by key gives a pair the same identity whichever way round Bullet lists its bodies;
    // the last field records the swap so that queue() can turn the normal.
    std::uint64_t k0 = c0->sort_key(), k1 = c1->sort_key();
    if (k0 < k1) current_.push_back({k0, k1, c0, c1, &pt, distance, trigger, false});
    else current_.push_back({k1, k0, c1, c0, &pt, distance, trigger, true});
}

// Walks both sorted lists in step. With previous pairs 1-2, 1-3 and current pairs 1-3, 2-4, pair
// 1-2 has ended, 1-3 goes on without an event and 2-4 is new.
void ContactEvents::compare_with_previous() {
    auto before = [](const Contact& x, const Contact& y) {
        return x.key_a != y.key_a ? x.key_a < y.key_a : x.key_b < y.key_b;
    };
    std::size_t i = 0, j = 0;
    while (i < previous_.size() || j < current_.size()) {
        if (j == current_.size() || (i < previous_.size() && before(previous_[i], current_[j]))) {
            if (previous_[i].trigger) queue(Kind::TriggerExit, previous_[i]);
            ++i;
        } else if (i == previous_.size() || before(current_[j], previous_[i])) {
            queue(current_[j].trigger ? Kind::TriggerEnter : Kind::CollisionEnter, current_[j]);
            ++j;
        } else {
            ++i;
            ++j;
        }
    }
    // Swapping keeps the capacity of both vectors; collect() clears the old list before filling
    // it.
    std::swap(previous_, current_);
}

void ContactEvents::queue(Kind kind, const Contact& c) {
    Event e{kind, Weak<Collider>(c.a), Weak<Collider>(c.b), Weak<RigidBody>(c.a->owner()), Weak<RigidBody>(c.b->owner())};
    // Only a new collision may read c.point. Exits come from previous_, whose point pointers
    // belong to an earlier step.
    if (kind == Kind::CollisionEnter) {
        e.point = (from_bt(c.point->getPositionWorldOnA()) + from_bt(c.point->getPositionWorldOnB())) * 0.5f;
        e.normal = from_bt(c.point->m_normalWorldOnB) * (c.flipped ? -1.0f : 1.0f); // Bullet's points at body 0
        e.relative_velocity = velocity_at(*c.b, e.point) - velocity_at(*c.a, e.point);
    }
    queue_.push_back(std::move(e));
}

void ContactEvents::forget(const Collider& collider) {
    // The manifold count could match by chance after a collider leaves, so the next collect() must
    // not take the shortcut.
    manifolds_ = -1;
    std::erase_if(previous_, [&](const Contact& c) {
        if (c.a != &collider && c.b != &collider) return false;
        // Queued while the collider still exists, since queue() reads its owner and takes weak
        // handles to it.
        if (c.trigger) queue(Kind::TriggerExit, c);
        return true;
    });
}

void ContactEvents::deliver() {
    // Events queued by a callback land in queue_, not in the list being walked, and wait for the
    // next deliver().
    delivering_.swap(queue_);
    for (std::size_t i = 0; i < delivering_.size(); ++i) deliver_one(delivering_[i]);
    delivering_.clear();
}

void ContactEvents::deliver_involving(const Collider& collider) {
    auto names = [&](const Event& e) { return e.a.get() == &collider || e.b.get() == &collider; };
    for (Event& e : queue_)
        if (names(e)) urgent_.push_back(e);
    // Taken out before any callback runs, so deliver() does not send these events a second time.
    std::erase_if(queue_, names);
    for (std::size_t i = 0; i < urgent_.size(); ++i) deliver_one(urgent_[i]);
    urgent_.clear();
}

void ContactEvents::deliver_one(const Event& e) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    if (!a || !b) return;
    // Each side holds the collider's own object and, if different, its body's object. A collider
    // on a child object thus informs both, while one beside its body is told once.
    SceneObject* sides[2][2] = {{&a->object(), nullptr}, {&b->object(), nullptr}};
    if (RigidBody* body = e.body_a.get(); body && &body->object() != sides[0][0]) sides[0][1] = &body->object();
    if (RigidBody* body = e.body_b.get(); body && &body->object() != sides[1][0]) sides[1][1] = &body->object();
    for (int side = 0; side < 2; ++side)
        for (SceneObject* receiver : sides[side])
            if (receiver) notify(*receiver, e, side == 0 ? *b : *a, side == 0);
}

void ContactEvents::notify(SceneObject& receiver, const Event& e, Collider& other, bool as_a) {
    // Events are stored as a sees them, so b gets the vectors negated. A normal of (0, 1, 0) for a
    // becomes (0, -1, 0) for b: it points towards the receiver in both cases.
    Collision collision{&other, (as_a ? e.body_b : e.body_a).get(), e.point, as_a ? e.normal : -e.normal,
                        as_a ? e.relative_velocity : -e.relative_velocity};
    // Receivers may add components while being told: index, and read the size each time.
    for (std::size_t i = 0; i < receiver.components().size(); ++i) {
        Component* c = receiver.components()[i].get();
        if (c->pending_destroy()) continue;
        switch (e.kind) {
        case Kind::TriggerEnter: c->on_trigger_enter(other); break;
        case Kind::TriggerExit: c->on_trigger_exit(other); break;
        case Kind::CollisionEnter: c->on_collision_enter(collision); break;
        }
    }
}

} // namespace engine
