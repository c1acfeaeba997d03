#pragma once
// Holds its body where it is relative to the connected body (or the world).
#include "engine/physics/Joint.h"
#include "engine/scene/Registry.h"

namespace engine {

class FixedJoint : public Joint {
public:
    static void describe(TypeBuilder<FixedJoint>& t);

protected:
    std::unique_ptr<Constraint> make_constraint(btRigidBody& a, btRigidBody& b, const btTransform& frame_a,
                                                const btTransform& frame_b) const override;
};

} // namespace engine
