/*
 * Finds what a ray hits among Bullet collision objects and reports each hit to one result
 * callback. The ray is set up once in a RaySegment, which either the broadphase walks through its
 * tree or a caller feeds with proxies itself, checking bounds first. For each proxy the filter
 * runs, then the shape decides the path: a box gets the slab test, a compound without a tree is
 * taken child by child, and the rest goes to Bullet. The callback's closest-hit fraction is the
 * state shared by these tests.
 */
#include "engine/physics/RayQuery.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <LinearMath/btAabbUtil2.h>
#include <utility>

namespace engine {
namespace {

/// Bounds around a compound's child that a convex cast's tolerance cannot reach past (m).
constexpr btScalar kChildSlack = 0.01f;

/// What Bullet's compound test hands a child's test: hits go on to the ray's own callback,
/// marked with the child's index, and the nearest hit so far comes back.
struct ChildHits : btCollisionWorld::RayResultCallback {
    // Starts from the nearest hit so far, so a child behind it can be rejected early; the flags
    // carry the caller's ray options into the child's test.
    ChildHits(int child, btCollisionWorld::RayResultCallback& to) : index(child), user(&to) {
        m_closestHitFraction = to.m_closestHitFraction;
        m_flags = to.m_flags;
    }
    bool needsCollision(btBroadphaseProxy* p) const override { return user->needsCollision(p); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
        btCollisionWorld::LocalShapeInfo info{-1, index};
        // Shape info already set, such as a mesh triangle, is kept. Otherwise the child index
        // travels as the triangle index, which is where PhysicsWorld's callback reads it. The info
        // lives on this stack frame, so it must be read during the call.
        if (!r.m_localShapeInfo) r.m_localShapeInfo = &info;
        const btScalar kept = user->addSingleResult(r, normal_in_world);
        m_closestHitFraction = user->m_closestHitFraction;
        return kept;
    }
    int index;
    btCollisionWorld::RayResultCallback* user;
};

} // namespace

RaySegment::RaySegment(const btVector3& a, const btVector3& b, btCollisionWorld::RayResultCallback& r)
    : from(a), to(b), result(&r) {
    // As the broadphase's own ray walk sets them up.
    btVector3 dir = (to - from).normalized();
    // A zero component gets a huge inverse instead of a division by zero. From (0, 0, 0) to (0,
    // -10, 0) the y inverse is -1 with its sign set, and m_lambda_max is 10, the ray's length. The
    // two ends must differ, as the direction is normalized.
    for (int i = 0; i < 3; ++i) {
        m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
        m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    m_lambda_max = dir.dot(to - from);
}

// The cast to btDbvtProxy holds only for proxies of a btDbvtBroadphase, the kind PhysicsWorld
// uses.
bool RaySegment::meets(const btBroadphaseProxy& proxy) const {
    const btDbvtVolume& volume = static_cast<const btDbvtProxy&>(proxy).leaf->volume;
    const btVector3 bounds[2] = {volume.Mins(), volume.Maxs()};
    btScalar tmin = 1;
    unsigned int signs[3] = {m_signs[0], m_signs[1], m_signs[2]};
    return btRayAabb2(from, m_rayDirectionInverse, signs, bounds, tmin, 0, m_lambda_max);
}

bool RaySegment::process(const btBroadphaseProxy* proxy) {
    if (result->m_closestHitFraction == btScalar(0)) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!result->needsCollision(object->getBroadphaseHandle())) return true;
    const btCollisionShape* shape = object->getCollisionShape();
    const btTransform& pose = object->getWorldTransform();
    if (shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE && !static_cast<const btCompoundShape*>(shape)->getDynamicAabbTree()) {
        compound(*object, *static_cast<const btCompoundShape*>(shape), pose);
        return true;
    }
    if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
        btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from),
                                        btTransform(btMatrix3x3::getIdentity(), to), object, shape, pose, *result);
        return true;
    }
    btTransform inverse = pose.inverse();
    btScalar fraction;
    btVector3 normal;
    const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
    // The box's frame differs by a rigid transform, so the fraction holds for the world ray too;
    // the normal needs only the rotation.
    if (ray_box(inverse * from, inverse * to, half, fraction, normal) && fraction <= result->m_closestHitFraction) {
        btCollisionWorld::LocalRayResult hit(object, nullptr, pose.getBasis() * normal, fraction);
        result->addSingleResult(hit, true);
    }
    return true;
}

void RaySegment::compound(const btCollisionObject& object, const btCompoundShape& shape, const btTransform& pose) {
    const btTransform from_pose(btMatrix3x3::getIdentity(), from), to_pose(btMatrix3x3::getIdentity(), to);
    const btVector3 slack(kChildSlack, kChildSlack, kChildSlack);
    unsigned int signs[3] = {m_signs[0], m_signs[1], m_signs[2]};
    for (int i = 0; i < shape.getNumChildShapes(); ++i) {
        const btCollisionShape* child = shape.getChildShape(i);
        const btTransform child_pose = pose * shape.getChildTransform(i);
        btVector3 bounds[2];
        child->getAabb(child_pose, bounds[0], bounds[1]);
        bounds[0] -= slack;
        bounds[1] += slack;
        btScalar t = 1;
        if (!btRayAabb2(from, m_rayDirectionInverse, signs, bounds, t, 0, m_lambda_max)) continue;
        btCollisionObjectWrapper wrap(nullptr, child, &object, child_pose, -1, i);
        // Made anew for each child, so it takes over the closest fraction the previous children
        // left.
        ChildHits hits(i, *result);
        btCollisionWorld::rayTestSingleInternal(from_pose, to_pose, &wrap, hits);
    }
}

bool ray_box(const btVector3& from, const btVector3& to, const btVector3& half, btScalar& fraction,
             btVector3& normal) {
    btVector3 d = to - from;
    // The slab interval starts as the segment itself, so a box behind the start or past the end
    // leaves it empty. With half extents of 1, a ray from y = 5 to y = -5 enters at 0.4 and leaves
    // at 0.6, with normal +y.
    btScalar enter = 0, leave = 1;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: the ray stays between them throughout or misses.
        if (d[i] == btScalar(0)) {
            if (from[i] < -half[i] || from[i] > half[i]) return false;
            continue;
        }
        btScalar a = (-half[i] - from[i]) / d[i], b = (half[i] - from[i]) / d[i];
        if (a > b) std::swap(a, b);
        if (a > enter) { enter = a; axis = i; }
        if (b < leave) leave = b;
        if (enter > leave) return false;
    }
    normal = btVector3(0, 0, 0);
    fraction = enter;
    if (axis >= 0) {
        normal[axis] = d[axis] > 0 ? btScalar(-1) : btScalar(1);
        return true;
    }
    // Starting inside: a hit where it starts, facing out through the nearest face.
    int nearest = 0;
    // Equal distances keep the lower axis, so a start at the exact centre of a cube faces +x.
    for (int i = 1; i < 3; ++i)
        if (half[i] - btFabs(from[i]) < half[nearest] - btFabs(from[nearest])) nearest = i;
    normal[nearest] = from[nearest] < 0 ? btScalar(-1) : btScalar(1);
    return true;
}

void ray_query(btCollisionWorld& world, const btVector3& from, const btVector3& to,
               btCollisionWorld::RayResultCallback& result) {
    RaySegment segment(from, to, result);
    world.getBroadphase()->rayTest(from, to, segment);
}

} // namespace engine
