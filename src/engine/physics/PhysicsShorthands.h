#pragma once
// The object-level scene-file keys of the physics layer. Both add components, nothing more:
//   "rigidbody": {"mass": 10, "drag": 0, "angularDrag": 0.05, "isKinematic": false,
//                 "centerOfMass": [0, 0.5, 0], "velocity": [0, 0, 0], "angularVelocity": [0, 0, 0]}
//   "collider":  {"type": "box", "center": [0, 0, 0], "size": [1, 1, 1], "trigger": false}
//                {"type": "sphere", "radius": 0.5}
//                {"type": "capsule" | "cylinder", "radius": 0.5, "height": 2, "direction": "y"}
//                or an array of such objects for several colliders on one object.
// Every key is optional except "type"; the rest are the component's own field names ("trigger"
// stands for "isTrigger"). A bad value adds nothing and names the key.
namespace engine {

class Registry;

void add_physics_shorthands(Registry& registry);

} // namespace engine
