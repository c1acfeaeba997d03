#pragma once
// Vectors, rotations and the small helpers every component uses. The helpers have exact meanings
// that game code relies on; keep them as they are.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using vec2 = glm::vec2;
using vec3 = glm::vec3;
using vec4 = glm::vec4;
using quat = glm::quat;
using mat4 = glm::mat4;

/// clamp(v, lo, hi): v limited to [lo, hi].
float clamp(float v, float lo, float hi);
/// b when |b - a| <= d, otherwise a moved by d towards b.
float move_towards(float a, float b, float d);
vec3 move_towards(vec3 a, vec3 b, float d);
/// a + (b - a) * t with t first clamped to [0, 1].
float lerp(float a, float b, float t);
vec3 lerp(vec3 a, vec3 b, float t);
/// (v - a) / (b - a) clamped to [0, 1]; 0 when a == b.
float inverse_lerp(float a, float b, float v);
/// t - floor(t / len) * len: wraps t into [0, len).
float repeat(float t, float len);
/// Shortest signed difference b - a between two angles in degrees, in (-180, 180].
float delta_angle(float a, float b);

/// Rotation from Euler angles in degrees: z first, then x, then y, all about fixed axes
/// (q = Qy * Qx * Qz).
quat euler(vec3 degrees);
quat euler(float x, float y, float z);
/// Euler angles of q in degrees, each in [0, 360), such that euler(to_euler(q)) == q.
vec3 to_euler(quat q);
/// Rotation of `degrees` about `axis` (need not be normalised; zero axis gives identity).
quat angle_axis(float degrees, vec3 axis);
/// Normalised linear blend from a to b, t clamped to [0, 1] (takes the short way round).
quat blend(quat a, quat b, float t);
/// Rotation whose +z points along `forward` with +y as close as possible to `up`.
/// A zero forward gives identity; forward parallel to up picks any perpendicular up.
quat look_rotation(vec3 forward, vec3 up = {0, 1, 0});
/// Angle in degrees between two rotations.
float angle_between(quat a, quat b);

inline constexpr vec3 kUp{0, 1, 0};
inline constexpr vec3 kForward{0, 0, 1};
inline constexpr vec3 kRight{1, 0, 0};

} // namespace engine
