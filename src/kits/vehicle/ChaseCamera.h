#pragma once
// The vehicle kit's chase camera: after every frame it follows its target from behind, `distance`
// back along the target's flat heading and `height` above it, easing towards that place with
// `smoothing`, looking at a point `lookHeight` above the target, and never dipping below the
// ground (a ray cast down keeps it `groundClearance` above whatever is under it) and never behind a
// wall or a building (it comes in along its line of sight until it sees the target).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Registry.h"

namespace engine {
class Node;
class SceneObject;
} // namespace engine

namespace kits::vehicle {

class ChaseCamera : public engine::Component {
public:
    engine::Weak<engine::Node> target; ///< what the camera follows (a vehicle's root)
    float distance = 12.0f;            ///< follow distance behind the target, world units
    float height = 5.0f;               ///< height above the target, world units
    float smoothing = 4.0f;            ///< how fast the camera closes on its place, per second (0: it jumps there)
    float lookHeight = 1.5f;           ///< height of the point it looks at above the target, world units
    float groundClearance = 0.6f;      ///< least height above the ground, world units

    /// Follows `object` from now on (on-screen view buttons); none keeps the current target.
    void follow(engine::SceneObject* object);

    void start() override;
    void late_update() override;

    /// Where the camera wants to be now, before the ground check (world).
    engine::vec3 wanted_position() const;

    static void describe(engine::TypeBuilder<ChaseCamera>& t);

private:
    /// Puts the camera at `p` (lifted off the ground) looking at the target.
    void place(engine::vec3 p);
    /// `p` raised to groundClearance above the ground below it.
    engine::vec3 above_ground(engine::vec3 p) const;
};

} // namespace kits::vehicle
