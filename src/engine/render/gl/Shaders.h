#pragma once
// GLSL sources of the renderer's programs.
namespace engine::gl::shaders {

/// Surfaces: meshes, line ribbons and 3D text. Blinn-Phong with a hemisphere ambient, the sun
/// (with its shadow map), up to kMaxLights point and spot lights, emission, exponential fog,
/// filmic tone mapping and sRGB output.
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
/// Depth only, from the sun.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
/// The sky: baked into a cube map (gradient, glow, clouds) when it changes, then drawn behind
/// everything from the cube map with a crisp sun disc on top.
extern const char* const kSkyVertex;
extern const char* const kSkyBakeFragment;
extern const char* const kSkyFragment;

/// Point and spot lights one draw takes (matches MAX_LIGHTS in the surface shader).
inline constexpr int kMaxLights = 32;

} // namespace engine::gl::shaders
