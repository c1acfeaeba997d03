#pragma once
// Small value types that physics components expose as fields (each has a scene-file codec in
// PhysicsCodecs.h).
namespace engine {

/// The sane bounds of physics values in a scene file (see ValueRange.h); outside them Bullet's
/// arithmetic runs into infinities and NaN.
struct PhysicsLimits {
    static constexpr double kMaxExtent = 1e4; ///< largest size, radius or offset, m
    static constexpr double kMinMass = 1e-3;  ///< lightest body, kg
    static constexpr double kMaxMass = 1e6;   ///< heaviest body, kg
    static constexpr double kMaxSpeed = 1e3;  ///< fastest start velocity per axis, m/s
    static constexpr double kMaxSpin = 1e3;   ///< fastest start spin per axis, rad/s
};

/// How a joint treats one axis.
enum class JointMotion { Locked, Limited, Free };

/// A joint limit: for linear axes a distance (m), for angular axes an angle (degrees).
struct JointLimit {
    float limit = 0.0f;            ///< distance from the anchor (m) or angle (degrees); negative acts as 0
    float bounciness = 0.0f;       ///< 0: stops dead at the limit, 1: bounces back fully
    float contact_distance = 0.0f; ///< kept for scene data; the solver enforces limits exactly (m)
    bool operator==(const JointLimit&) const = default;
};

/// A spring with a damper, pulling towards a target position.
struct JointSpring {
    float spring = 35000.0f;        ///< stiffness (N/m)
    float damper = 4500.0f;         ///< damping (N·s/m)
    float target_position = 0.5f;   ///< for wheels: rest point along the travel, 0 top, 1 bottom
    bool operator==(const JointSpring&) const = default;
};

/// Tyre grip against slip: rises to the extremum, then falls to the asymptote (see TyreModel.h).
struct WheelFrictionCurve {
    float extremum_slip = 0.4f;    ///< slip at which grip peaks (dimensionless)
    float extremum_value = 1.0f;   ///< peak grip (force per unit load)
    float asymptote_slip = 0.8f;   ///< slip from which grip stays at the asymptote
    float asymptote_value = 0.5f;  ///< sliding grip (force per unit load)
    float stiffness = 1.0f;        ///< multiplier on both values (surface and tyre quality)
};

/// The local axis a capsule or cylinder runs along.
enum class ShapeAxis { X, Y, Z };

} // namespace engine
