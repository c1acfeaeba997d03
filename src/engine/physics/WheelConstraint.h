#pragma once
// The two friction rows of one grounded wheel, solved by Bullet together with contacts and joints
// (see TyreModel.h). Each row asks the body's velocity at the wheel along an axis to reach a
// target, with a bounded impulse.
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

namespace engine {

class WheelConstraint : public btTypedConstraint {
public:
    struct Row {
        btVector3 axis{0, 0, 0};  ///< unit direction, world
        btVector3 arm{0, 0, 0};   ///< from the body's centre of mass to where the row acts, world (m)
        btScalar target = 0;      ///< wanted velocity along the axis (m/s)
        btScalar max_force = 0;   ///< largest force the row may use (N)
    };

    explicit WheelConstraint(btRigidBody& body);
    /// Rows for the coming step; none while the wheel is in the air.
    void set_rows(const Row& forward, const Row& sideways, btScalar dt);
    void clear_rows() { count_ = 0; }

    void getInfo1(btConstraintInfo1* info) override;
    void getInfo2(btConstraintInfo2* info) override;
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    Row rows_[2];
    btScalar dt_ = 0;
    int count_ = 0;
};

} // namespace engine
