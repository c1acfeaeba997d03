#pragma once
// GLSL sources of the renderer's programs.
#include <string>

namespace engine::gl::shaders {

/// Surfaces: meshes and line ribbons. Blinn-Phong with a hemisphere ambient, the sun (with its
/// shadow map when SHADOWS is 1), LAMPS point and spot lights, emission, exponential fog, filmic
/// tone mapping and sRGB output. The sources carry no #version line (ShaderProgram adds it and
/// the defines).
extern const std::string kSurfaceVertex;
extern const std::string kSurfaceFragment;
/// 3D text, with the surface vertex program: flat colour through the glyph coverage, fogged.
extern const std::string kTextFragment;
/// Depth only, from the sun.
extern const std::string kShadowVertex;
extern const char* const kShadowFragment;
/// The sky: baked into a cube map (gradient, glow, clouds) when it changes, then drawn behind
/// everything from the cube map with a crisp sun disc on top.
extern const char* const kSkyVertex;
extern const std::string kSkyBakeFragment;
extern const char* const kSkyFragment;

/// A full-screen triangle with the picture's texture coordinates.
extern const char* const kPictureVertex;
/// The edge filter: smooths stair-stepped edges of the picture in one pass (cheaper than
/// multisampling on a software rasteriser).
extern const char* const kEdgeFilterFragment;
/// Point and spot lights one draw takes (matches MAX_LIGHTS in the surface shader).
inline constexpr int kMaxLights = 32;

} // namespace engine::gl::shaders
