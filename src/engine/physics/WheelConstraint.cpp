/*
 * Feeds Bullet's solver up to two velocity rows between the vehicle body and the fixed world,
 * rebuilt by set_rows() for each step in which the wheel grips.
 */
#include "engine/physics/WheelConstraint.h"

namespace engine {

WheelConstraint::WheelConstraint(btRigidBody& body)
    : btTypedConstraint(CONTACT_CONSTRAINT_TYPE, body, getFixedBody()) {}

void WheelConstraint::set_rows(const Row& forward, const Row& sideways, btScalar dt) {
    rows_[0] = forward;
    rows_[1] = sideways;
    dt_ = dt;
    count_ = 2;
}

void WheelConstraint::getInfo1(btConstraintInfo1* info) {
    info->m_numConstraintRows = count_;
    info->nub = 0;
}

void WheelConstraint::getInfo2(btConstraintInfo2* info) {
    for (int i = 0; i < count_; ++i) {
        const Row& r = rows_[i];
        int at = i * info->rowskip;
        // Makes J·v the velocity of the point at arm, not of the centre of mass.
        btVector3 angular = r.arm.cross(r.axis);
        for (int k = 0; k < 3; ++k) {
            info->m_J1linearAxis[at + k] = r.axis[k];
            info->m_J1angularAxis[at + k] = angular[k];
        }
        info->m_constraintError[at] = r.target; // the solver drives J·v towards this
        info->cfm[at] = 0;
        // A max_force of 1000 N over 0.02 s allows 20 N·s either way.
        info->m_lowerLimit[at] = -r.max_force * dt_; // impulse bounds
        info->m_upperLimit[at] = r.max_force * dt_;
    }
}

} // namespace engine
