/*
 * Supplies the joint base with a constraint that leaves no freedom between its two frames;
 * capturing, waking and removal stay in the base.
 */
#include "engine/physics/FixedJoint.h"

#include <BulletDynamics/ConstraintSolver/btFixedConstraint.h>

#include "engine/physics/RigidBody.h"

namespace engine {

void FixedJoint::describe(TypeBuilder<FixedJoint>& t) {
    t.field("connectedBody", &Joint::connected_body);
    t.field("enableCollision", &Joint::enable_collision);
}

std::unique_ptr<Joint::Constraint> FixedJoint::make_constraint(btRigidBody& a, btRigidBody& b,
                                                               const btTransform& frame_a,
                                                               const btTransform& frame_b) const {
    // The constraint refers to both bodies without owning them, so they must outlive it.
    return std::make_unique<btFixedConstraint>(a, b, frame_a, frame_b);
}

} // namespace engine
