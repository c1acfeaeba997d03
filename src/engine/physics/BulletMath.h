#pragma once
// Conversions between the engine's glm types and Bullet's. Bullet is built with float scalars.
#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace engine {

inline btVector3 to_bt(vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion to_bt(quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform to_bt(vec3 position, quat rotation) { return btTransform(to_bt(rotation), to_bt(position)); }
inline vec3 from_bt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline quat from_bt(const btQuaternion& q) { return quat(q.w(), q.x(), q.y(), q.z()); }

/// A rigid placement without scale: what a Bullet transform holds.
struct Pose {
    vec3 position{0.0f};    ///< world or parent-frame position (m)
    quat rotation{1, 0, 0, 0};

    bool operator==(const Pose&) const = default;
    btTransform to_bt() const { return engine::to_bt(position, rotation); }
    static Pose from_bt(const btTransform& t) {
        return {engine::from_bt(t.getOrigin()), engine::from_bt(t.getRotation())};
    }
};

} // namespace engine
