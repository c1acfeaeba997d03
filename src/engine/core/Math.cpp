/*
 * Scalar, vector and rotation helpers, all pure functions of their arguments. Angles go in and out
 * in degrees and are turned to radians only around the trigonometry. Degenerate input such as a
 * zero axis, a zero direction or an empty range gets a fixed answer instead of a division by zero.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }

float move_towards(float a, float b, float d) {
    if (std::fabs(b - a) <= d) return b;
    return a + (b > a ? d : -d);
}

vec3 move_towards(vec3 a, vec3 b, float d) {
    vec3 to = b - a;
    float dist = glm::length(to);
    // With d >= 0 the first test already covers equal points; the second keeps a negative d from
    // dividing by zero.
    if (dist <= d || dist == 0.0f) return b;
    return a + to / dist * d;
}

float lerp(float a, float b, float t) { return a + (b - a) * clamp(t, 0.0f, 1.0f); }
vec3 lerp(vec3 a, vec3 b, float t) { return a + (b - a) * clamp(t, 0.0f, 1.0f); }

float inverse_lerp(float a, float b, float v) {
    if (a == b) return 0.0f;
    return clamp((v - a) / (b - a), 0.0f, 1.0f);
}

// Floor rounds towards minus infinity, so negatives wrap upwards: repeat(-30, 360) is -30 + 360 =
// 330.
float repeat(float t, float len) { return t - std::floor(t / len) * len; }

float delta_angle(float a, float b) {
    float d = repeat(b - a, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20; from 350 to 10 it is 20 and
    // stays.
    return d > 180.0f ? d - 360.0f : d;
}

quat angle_axis(float degrees, vec3 axis) {
    float len = glm::length(axis);
    if (len == 0.0f) return quat(1, 0, 0, 0);
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

quat euler(vec3 d) {
    return angle_axis(d.y, kUp) * angle_axis(d.x, kRight) * angle_axis(d.z, kForward);
}
quat euler(float x, float y, float z) { return euler(vec3(x, y, z)); }

namespace {
float wrap360(float deg) {
    float r = repeat(deg, 360.0f);
    return r >= 360.0f ? 0.0f : r; // guards float rounding of values just below 0
}
} // namespace

vec3 to_euler(quat q) {
    // M = Ry * Rx * Rz; m[c][r] in glm's column-major layout.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the element just past 1, where asin would give NaN.
    float sx = clamp(-m[2][1], -1.0f, 1.0f); // -M(1,2)
    float x = std::asin(sx);
    float y, z;
    // Near x = +-90 degrees both arguments of each atan2 below shrink towards zero, so y and z
    // could no longer be told apart.
    if (std::fabs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]); // M(0,2), M(2,2)
        z = std::atan2(m[0][1], m[1][1]); // M(1,0), M(1,1)
    } else {
        // Gimbal lock: fold z into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

quat blend(quat a, quat b, float t) {
    t = clamp(t, 0.0f, 1.0f);
    // q and -q are the same rotation; flipping b when the dot product is negative blends along the
    // shorter arc.
    if (glm::dot(a, b) < 0.0f) b = -b;
    quat r(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t);
    float len = glm::length(r);
    return len > 0.0f ? r / len : quat(1, 0, 0, 0);
}

quat look_rotation(vec3 forward, vec3 up) {
    float flen = glm::length(forward);
    if (flen == 0.0f) return quat(1, 0, 0, 0);
    vec3 f = forward / flen;
    vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Up parallel to forward: any perpendicular will do.
        r = glm::cross(std::fabs(f.x) < 0.9f ? kRight : kUp, f);
    }
    r = glm::normalize(r);
    vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f); // columns: local x, y, z in world
    return glm::normalize(glm::quat_cast(m));
}

float angle_between(quat a, quat b) {
    // The absolute value treats q and -q as equal, and the cap at 1 keeps acos from returning NaN
    // after rounding.
    float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return glm::degrees(2.0f * std::acos(d));
}

} // namespace engine
