#pragma once
namespace engine {

class Engine;

/// Gives every new scene a PhysicsWorld and registers the physics components and the
/// "collider" and "rigidbody" scene-file keys. Call once, before the first scene is made.
void register_physics(Engine& engine);

} // namespace engine
