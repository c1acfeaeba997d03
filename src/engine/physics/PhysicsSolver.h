#pragma once
// Bullet's sequential-impulse solver with room made up front for the rows of a busy step, so that
// a step with more contacts or joints than any before it (a load set down, a rock heap falling
// together) does not grow its pools in play. It solves exactly as Bullet's own.
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace engine {

class PhysicsSolver : public btSequentialImpulseConstraintSolver {
public:
    static constexpr int kBodies = 256;   ///< bodies in one island's solve
    static constexpr int kContacts = 1024; ///< contact points in one solve
    static constexpr int kJointRows = 512; ///< rows of joints and wheels in one solve
    static constexpr int kWorldObjects = 4096; ///< Bullet objects of a world, scenery included

    PhysicsSolver();
};

} // namespace engine
