#include "engine/physics/PhysicsSolver.h"

namespace engine {

PhysicsSolver::PhysicsSolver() {
    // Friction runs both ways across every contact: two friction rows a contact.
    m_tmpSolverBodyPool.reserve(kBodies);
    m_tmpSolverContactConstraintPool.reserve(kContacts);
    m_tmpSolverContactFrictionConstraintPool.reserve(2 * kContacts);
    m_tmpSolverNonContactConstraintPool.reserve(kJointRows);
    m_orderTmpConstraintPool.reserve(kContacts);
    m_orderFrictionConstraintPool.reserve(2 * kContacts);
    m_orderNonContactConstraintPool.reserve(kJointRows);
    m_tmpConstraintSizesPool.reserve(kJointRows);
    // Kinematic bodies (a crane's boom head, a machine's arm) are found through a table by their
    // place among the world's objects; solved in batches, a step meets them in several solves and
    // the table grew its room a few ints at a time, tens of times a frame.
    m_kinematicBodyUniqueIdToSolverBodyTable.reserve(kWorldObjects);
}

} // namespace engine
