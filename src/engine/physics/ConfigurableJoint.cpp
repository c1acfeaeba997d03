/*
 * Turns the joint's motions and limits into six axis ranges for a Bullet constraint. The fields
 * are first worked out into one Limits value, which is then compared with the last one applied, so
 * an unchanged joint costs no writes to Bullet. Throughout, a range with low above high means a
 * free axis, so limited ranges must be kept in order.
 */
#include "engine/physics/ConfigurableJoint.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "engine/physics/PhysicsCodecs.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

constexpr float kMaxMiddleAngle = 89.0f; // Bullet's middle axis must stay short of 90 degrees

/// Range for one axis: locked [0, 0], limited [lo, hi], free: an empty range (low above high).
void set_range(float& low, float& high, JointMotion m, float lo, float hi) {
    switch (m) {
    case JointMotion::Locked: low = high = 0.0f; break;
    case JointMotion::Limited: low = lo; high = hi; break;
    case JointMotion::Free: low = 1.0f; high = -1.0f; break;
    }
}

} // namespace

void ConfigurableJoint::describe(TypeBuilder<ConfigurableJoint>& t) {
    t.field("connectedBody", &Joint::connected_body);
    t.field("anchor", &ConfigurableJoint::anchor);
    t.field("xMotion", &ConfigurableJoint::x_motion);
    t.field("yMotion", &ConfigurableJoint::y_motion);
    t.field("zMotion", &ConfigurableJoint::z_motion);
    t.field("angularXMotion", &ConfigurableJoint::angular_x_motion);
    t.field("angularYMotion", &ConfigurableJoint::angular_y_motion);
    t.field("angularZMotion", &ConfigurableJoint::angular_z_motion);
    t.field("linearLimit", &ConfigurableJoint::linear_limit);
    t.field("lowAngularXLimit", &ConfigurableJoint::low_angular_x_limit);
    t.field("highAngularXLimit", &ConfigurableJoint::high_angular_x_limit);
    t.field("angularYLimit", &ConfigurableJoint::angular_y_limit);
    t.field("angularZLimit", &ConfigurableJoint::angular_z_limit);
    t.field("enableCollision", &Joint::enable_collision);
    t.field("holdWhenParked", &Joint::hold_when_parked);
}

std::unique_ptr<Joint::Constraint> ConfigurableJoint::make_constraint(btRigidBody& a, btRigidBody& b,
                                                                      const btTransform& frame_a,
                                                                      const btTransform& frame_b) const {
    // This rotation order makes y the middle axis, which is why limits() caps y alone at
    // kMaxMiddleAngle. Another order would need the cap on another axis.
    return std::make_unique<Constraint>(a, b, frame_a, frame_b, RO_XYZ);
}

ConfigurableJoint::Limits ConfigurableJoint::limits() const {
    Limits l;
    // Left at -0.5, the range would become [0.5, -0.5], low above high, and the axis would come
    // free.
    float d = std::max(linear_limit.limit, 0.0f); // a negative rope length holds like 0
    const JointMotion linear[3] = {x_motion, y_motion, z_motion};
    for (int i = 0; i < 3; ++i) {
        set_range(l.low[i], l.high[i], linear[i], -d, d);
        l.bounce[i] = linear_limit.bounciness;
    }
    float rad = glm::pi<float>() / 180.0f;
    // Sorted because swapped bounds would also read as free: a low of 30 and a high of -10 give
    // -10 to 30 degrees.
    float x_lo = std::min(low_angular_x_limit.limit, high_angular_x_limit.limit);
    float x_hi = std::max(low_angular_x_limit.limit, high_angular_x_limit.limit);
    // The sign is dropped to keep -y at or below y, and the size is capped: -120 becomes 89, so
    // the axis swings 89 degrees either way.
    float y = std::min(std::fabs(angular_y_limit.limit), kMaxMiddleAngle);
    float z = std::fabs(angular_z_limit.limit);
    set_range(l.low[3], l.high[3], angular_x_motion, x_lo * rad, x_hi * rad);
    set_range(l.low[4], l.high[4], angular_y_motion, -y * rad, y * rad);
    set_range(l.low[5], l.high[5], angular_z_motion, -z * rad, z * rad);
    // Each axis takes a single bounce value, so both ends of x use the one from the low limit.
    l.bounce[3] = low_angular_x_limit.bounciness;
    l.bounce[4] = angular_y_limit.bounciness;
    l.bounce[5] = angular_z_limit.bounciness;
    return l;
}

// A newly made constraint needs `force`: applied_ may still equal the fields from an earlier
// constraint while the new one has received none of them. The result tells whether anything was
// written.
bool ConfigurableJoint::apply_settings(Constraint& c, bool force) {
    Limits l = limits();
    if (!force && l == applied_) return false;
    applied_ = l;
    for (int i = 0; i < 6; ++i) {
        c.setLimit(i, l.low[i], l.high[i]);
        c.setBounce(i, l.bounce[i]);
    }
    return true;
}

} // namespace engine
