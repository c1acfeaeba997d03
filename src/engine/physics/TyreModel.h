#pragma once
// The tyre model of WheelCollider. Units: metres, seconds, kilograms, newtons, radians inside
// (steer in degrees at the interface).
//
// Suspension. A ray from the wheel's top point (its centre at full compression, `center` on the
// node) runs down the node's -y for suspension distance + radius. On a hit the wheel centre sits
// one radius above the ground, the travel clamped to [0, suspension distance]. The spring pushes
// the body up at the wheel centre along the node's up axis with
//     N = spring · (rest − extension) − damper · v_up,   N ≥ 0      (N)
// where rest = targetPosition · suspension distance (0 top, 1 bottom) and v_up is the body's
// velocity at the wheel along up, relative to the ground. So that no scene value can make the
// explicit spring blow up at 50 Hz, stiffness and damping are capped by the wheel's share m of
// the body's mass: spring ≤ m / (2·dt²), damper ≤ m / dt.
//
// Grip. Let f be the wheel's heading (node forward turned by the steer angle about up) flattened
// onto the ground, s the sideways direction, v the body's velocity at the wheel relative to the
// ground. Two velocity rows go into Bullet's solver with the contacts and joints, so they hold
// against gravity exactly, like static friction:
//   along f: v·f → 0, at most B = min(brakeTorque / r + c_rr·N, gripF·N)   (brake, rolling loss)
//   along s: v·s → 0, at most gripS·N                                        (cornering)
// c_rr is the wheel's rolling resistance (0.015 unless the scene says otherwise). A brake on a
// wheel that the motor drives along its motion first cancels the motor torque; only the rest of
// either acts (so a brake that beats the motor does not lock the wheel by its whole torque).
// The motor pushes along f with motorTorque / r, capped at gripF·N. With a governed top speed V the
// drive along the motion fades linearly to 0 over the last 15 % below V (a truck's governor). Grip comes from the friction
// curves: grip(slip) = stiffness · (extremum value up to the extremum slip, then falling linearly
// to the asymptote value at the asymptote slip, then flat). While a row holds, the tyre is in the
// rising part of the curve; once the demand passes the peak the tyre slides and the slip, measured
// after each step, lowers the grip towards the asymptote: a locked wheel skids, a spinning wheel
// loses drive, a car cornering too fast drifts.
//   sideways slip = |v·s| / max(|v·f|, 1 m/s)
//   forward slip  = |ω·r − v·f| / max(|v·f|, 1 m/s)
//
// Spin. A rolling wheel turns at ω = v·f / r (so rpm matches speed and radius). A brake stronger
// than the grip locks it (ω = 0) while the car slides; a motor stronger than the grip spins it up
// by the spare torque over the wheel's inertia I = mass·r²/2, up to a forward slip of 1. In the
// air the torques spin it freely and the brake stops it. The grip rows and the drive act at the
// wheel's force point: its centre (0), where the tyre meets the ground (1), or between; the lower
// the point, the more the body leans in turns and pitches under drive and brake.
#include "engine/physics/PhysicsTypes.h"

namespace engine {

namespace tyre {
inline constexpr float kRollingResistance = 0.015f;  ///< rolling loss per newton of load
inline constexpr float kMinSlipSpeed = 1.0f;         ///< slip denominators never go below this (m/s)
inline constexpr float kMaxForwardSlip = 1.0f;       ///< a spinning wheel's slip is capped here
inline constexpr float kGovernorBand = 0.15f;        ///< share of the top speed over which drive fades
} // namespace tyre

/// Grip (tyre force per newton of load) at `slip` on the falling side of the curve.
float grip_at(const WheelFrictionCurve& curve, float slip);

} // namespace engine
