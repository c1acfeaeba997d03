#pragma once
// The render layer's part of the registry: MeshRenderer, Camera, Light, LineRenderer and
// TextMesh, the "mesh" and "material" object keys of scene files, and the per-scene render
// services (named materials, sky, ambient light, fog, and the engine-wide graphics quality).
//   {"name": "Crate", "mesh": "box", "material": {"color": "#d0a020", "texture": "checker", "tiling": [4, 4]}}
namespace engine {

class Engine;

void register_render(Engine& engine);

} // namespace engine
