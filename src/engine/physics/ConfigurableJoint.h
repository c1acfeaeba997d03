#pragma once
// A joint with each of the six axes locked, limited or free. The axes are the body's own (its
// node's x, y, z) through the anchor. A limited linear axis lets the anchor move up to
// `linear_limit.limit` either way along it; a limit of 0 (or below) holds the anchor in place.
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/Registry.h"

namespace engine {

class ConfigurableJoint : public Joint {
public:
    vec3 anchor{0.0f};  ///< in the node's local coordinates (m)
    JointMotion x_motion = JointMotion::Free;
    JointMotion y_motion = JointMotion::Free;
    JointMotion z_motion = JointMotion::Free;
    JointMotion angular_x_motion = JointMotion::Free;
    JointMotion angular_y_motion = JointMotion::Free;
    JointMotion angular_z_motion = JointMotion::Free;
    JointLimit linear_limit;          ///< distance from the anchor for limited linear axes (m)
    JointLimit low_angular_x_limit;   ///< lower swing about x when limited (degrees)
    JointLimit high_angular_x_limit;  ///< upper swing about x when limited (degrees)
    JointLimit angular_y_limit;       ///< ± swing about y when limited (degrees, at most 89)
    JointLimit angular_z_limit;       ///< ± swing about z when limited (degrees)

    static void describe(TypeBuilder<ConfigurableJoint>& t);

protected:
    std::unique_ptr<Constraint> make_constraint(btRigidBody& a, btRigidBody& b, const btTransform& frame_a,
                                                const btTransform& frame_b) const override;
    bool apply_settings(Constraint& c, bool force) override;
    vec3 local_anchor() const override { return anchor; }

private:
    struct Limits {
        float low[6] = {};   // per Bullet axis: 0-2 linear (m), 3-5 angular (rad); low > high: free
        float high[6] = {};
        float bounce[6] = {};
        bool operator==(const Limits&) const = default;
    };
    Limits limits() const;
    Limits applied_;
};

} // namespace engine
