#pragma once
// The physics of one scene: a single-threaded Bullet world stepped in the engine's fixed step.
// Before each step it brings Bullet up to date with the scene (components that joined or left,
// changed fields, moved nodes), applies forces, drag and wheels; after the step it writes moving
// bodies back to their nodes and delivers trigger and collision events.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/SceneService.h"
#include "engine/core/SlotList.h"
#include "engine/physics/ContactEvents.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/StaticGrid.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class ConstantForce;
class Joint;
class RigidBody;
class Scene;
class WheelCollider;

class PhysicsWorld : public SceneService {
public:
    static constexpr vec3 kGravity{0.0f, -9.81f, 0.0f};  ///< m/s²
    /// Friction of every object. Bullet multiplies the two objects' values: a pair gets 0.6.
    static constexpr float kObjectFriction = 0.7745967f;
    /// A body whose points move slower than this for 2 s, smoothed over kRestSmoothing, sleeps
    /// with everything it touches (m/s).
    static constexpr float kRestSpeed = 0.05f;
    static constexpr float kRestSmoothing = 1.0f;        ///< time constant of that smoothing (s)
    /// A kinematic body that jumps further in one step is placed there, not moved (m).
    static constexpr float kTeleportDistance = 1.0f;
    static constexpr float kMaxRayLength = 1.0e5f;       ///< longer ray casts are cut (m)
    static constexpr int kSolverPasses = 30;             ///< constraint solver iterations per step, at most
    /// The solver stops before kSolverPasses once a pass changes the velocities along its rows by
    /// less than this, summed as squares ((m/s)²): the rows have settled.
    static constexpr float kSolverSettled = 1e-6f;
    /// Islands are solved together until they hold this many contact manifolds and joints; each
    /// batch stops on its own once settled.
    static constexpr int kSolverBatch = 4;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    /// The scene's world, or nullptr when physics is not registered.
    static PhysicsWorld* of(const Scene& scene);

    void on_fixed_step(float dt) override;

    /// First hit of a ray against the scene's colliders, triggers ignored (and `ignore`'s colliders).
    bool raycast(vec3 origin, vec3 direction, float max_distance, RaycastHit& hit, const RigidBody* ignore = nullptr);

    struct Stats {
        std::size_t bodies = 0, colliders = 0, joints = 0, forces = 0, wheels = 0; ///< components taking part
        int bullet_objects = 0, bullet_constraints = 0;                          ///< what Bullet holds
        std::size_t touching_pairs = 0;
    };
    Stats stats() const;

    // Membership: components join in on_enable and leave in on_disable (or when destroyed).
    void add(RigidBody& b);
    void remove(RigidBody& b);
    void add(Collider& c);
    void remove(Collider& c);
    void add(Joint& j);
    void remove(Joint& j);
    void add(ConstantForce& f);
    void remove(ConstantForce& f);
    void add(WheelCollider& w);
    void remove(WheelCollider& w);
    /// Something changed that ray casts must see: bring Bullet up to date before the next one.
    void touch() { dirty_ = true; }
    /// Static scenery came, went or moved: ray casts file it anew.
    void scenery_changed() {
        ++scenery_version_;
        scenery_changed_step_ = steps_;
    }
    /// Wakes the bodies touching `object` (it is going away or moving while they sleep).
    void wake_touching(const btCollisionObject& object);
    /// Changes whenever a body joins or leaves: equal numbers mean the same bodies take part.
    std::uint64_t bodies_version() const { return bodies_version_; }

    btDiscreteDynamicsWorld& bullet();                 ///< for the physics components only
    ContactEvents& events() { return events_; }        ///< trigger and collision events
    /// Ray cast without bringing Bullet up to date (inside the step), skipping `ignore` and
    /// dynamic bodies lighter than `light_limit` (kg).
    bool cast(vec3 origin, vec3 direction, float max_distance, const btCollisionObject* ignore, RaycastHit& hit,
              float light_limit = 0.0f);

private:
    static constexpr std::size_t kPartsRoom = 16;
    static constexpr std::size_t kCollidersRoom = 64; // colliders shown later (a trailer has a few dozen)
    static constexpr int kPairsRoom = 1024; // overlapping pairs the pair cache has room for from the start
    // Contacts (manifolds) and pair algorithms Bullet's pools hold ready; past that it takes the heap.
    // The rock heap's worst is about 220 of each; Bullet's own 4096 of each held 3-4 MB resident.
    static constexpr int kContactsRoom = 1024;
    struct Bullet;
    void sync();
    /// After the first step has built the scene: room in the lists for bodies, wheels and
    /// colliders shown later.
    void make_room();
    void purge_destroyed();
    void write_back();
    void order_writes();
    /// The ray through the scenery's grid and past every body; false when the grid cannot serve
    /// it (a long ray, scenery that keeps moving), and then nothing was tested.
    bool cast_by_grid(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& result);
    bool grid_ready();

    Scene* scene_;
    std::unique_ptr<Bullet> bt_;
    std::vector<RigidBody*> bodies_;
    SlotList<Collider> colliders_; // join order; holes until the next sync
    std::vector<Joint*> joints_;
    std::vector<ConstantForce*> forces_;
    std::vector<WheelCollider*> wheels_;
    std::vector<std::pair<int, std::size_t>> write_order_; // (node depth, body index)
    std::uint64_t ordered_bodies_ = 0, ordered_hierarchy_ = 0; // what write_order_ was made for
    ContactEvents events_;
    std::uint32_t next_serial_ = 0;
    std::uint64_t bodies_version_ = 1;
    bool dirty_ = true;
    StaticGrid scenery_;
    std::uint64_t scenery_version_ = 1, filed_version_ = 0; // the scenery now, and as filed in scenery_
    std::uint64_t steps_ = 0, scenery_changed_step_ = 0, filed_step_ = 0;
    std::vector<btCollisionObject*> pieces_;              // kept for its room
};

} // namespace engine
