#pragma once
namespace engine {
class Engine;
}

namespace kits::ads {

/// Installs the advertising stand-in: one SDK for the engine, its per-scene service, and the
/// AdScreen view component.
void register_components(engine::Engine& engine);

} // namespace kits::ads
