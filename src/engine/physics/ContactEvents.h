#pragma once
// Trigger and collision events. After each step the touching collider pairs are read from
// Bullet's contact manifolds and compared with the last step's: new pairs give enter events,
// vanished trigger pairs give exit events. A collider leaving the world ends its pairs at once.
// Events wait in a queue and are delivered after the step, ordered by the colliders' objects'
// creation ids, to every component of both objects (and of their bodies' objects). A step in which
// every touching pair sleeps (Bullet leaves their manifolds as they were) and none came or went
// keeps the last step's pairs without reading them again.
#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class btDispatcher;
class btManifoldPoint;
class btPersistentManifold;

namespace engine {

class Collider;
class RigidBody;
class SceneObject;

class ContactEvents {
public:
    /// Room for a busy scene's pairs and events from the start, so play does not allocate.
    ContactEvents();
    /// Reads this step's touching pairs and queues the enters and exits.
    void collect(btDispatcher& dispatcher);
    /// Delivers everything queued, oldest first.
    void deliver();
    /// The collider leaves the world: its pairs end now (trigger exits are queued).
    void forget(const Collider& collider);
    /// Delivers at once the queued events that name `collider` (it is about to be destroyed).
    void deliver_involving(const Collider& collider);
    /// Pairs touching after the last step.
    std::size_t pair_count() const { return previous_.size(); }

    /// Contacts closer than this count as touching for collisions (m); triggers need overlap.
    static constexpr float kTouchDistance = 0.01f;
    /// Pairs and events the lists hold before they first grow.
    static constexpr std::size_t kRoomFor = 256;

private:
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    struct Contact {
        std::uint64_t key_a = 0, key_b = 0;  // key_a < key_b
        Collider* a = nullptr;
        Collider* b = nullptr;
        const btManifoldPoint* point = nullptr;  // deepest point; valid during collect only
        float distance = 0.0f;
        bool trigger = false;
        bool flipped = false;                    // a is the manifold's second object
        bool same_pair(const Contact& o) const { return key_a == o.key_a && key_b == o.key_b; }
    };
    struct Event {
        Kind kind;
        Weak<Collider> a, b;
        Weak<RigidBody> body_a, body_b;
        vec3 point{0.0f}, normal{0.0f};      // normal points from b towards a
        vec3 relative_velocity{0.0f};        // b's velocity minus a's
    };

    /// True when this step's manifolds are last step's, untouched: as many, and each between
    /// objects that sleep or cannot move.
    bool all_asleep_as_before(btDispatcher& dispatcher) const;
    void add_contact(Collider* c0, Collider* c1, const btManifoldPoint& p);
    static const btManifoldPoint* deepest(const btPersistentManifold& m);
    void compare_with_previous();
    void queue(Kind kind, const Contact& c);
    void deliver_one(const Event& e);
    void notify(SceneObject& receiver, const Event& e, Collider& other, bool as_a);

    std::vector<Contact> current_, previous_;
    int manifolds_ = -1; // manifolds last step; -1: the pairs must be read again
    std::vector<Event> queue_, delivering_, urgent_;
};

} // namespace engine
