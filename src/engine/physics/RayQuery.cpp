#include "engine/physics/RayQuery.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <utility>

namespace engine {
namespace {

/// Visits the broadphase candidates along the ray, nearest hit so far kept by the callback.
struct Visitor : btBroadphaseRayCallback {
    Visitor(const btVector3& a, const btVector3& b, btCollisionWorld::RayResultCallback& r)
        : from(a), to(b), result(&r) {
        btVector3 dir = (to - from).normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        m_lambda_max = dir.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        if (result->m_closestHitFraction == btScalar(0)) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!result->needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* shape = object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
            btCollisionWorld::rayTestSingle(btTransform(btMatrix3x3::getIdentity(), from),
                                            btTransform(btMatrix3x3::getIdentity(), to), object, shape, pose, *result);
            return true;
        }
        btTransform inverse = pose.inverse();
        btScalar fraction;
        btVector3 normal;
        const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
        if (ray_box(inverse * from, inverse * to, half, fraction, normal) && fraction <= result->m_closestHitFraction) {
            btCollisionWorld::LocalRayResult hit(object, nullptr, pose.getBasis() * normal, fraction);
            result->addSingleResult(hit, true);
        }
        return true;
    }
    btVector3 from, to;
    btCollisionWorld::RayResultCallback* result;
};

} // namespace

bool ray_box(const btVector3& from, const btVector3& to, const btVector3& half, btScalar& fraction,
             btVector3& normal) {
    btVector3 d = to - from;
    btScalar enter = 0, leave = 1;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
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
    for (int i = 1; i < 3; ++i)
        if (half[i] - btFabs(from[i]) < half[nearest] - btFabs(from[nearest])) nearest = i;
    normal[nearest] = from[nearest] < 0 ? btScalar(-1) : btScalar(1);
    return true;
}

void ray_query(btCollisionWorld& world, const btVector3& from, const btVector3& to,
               btCollisionWorld::RayResultCallback& result) {
    Visitor visitor(from, to, result);
    world.getBroadphase()->rayTest(from, to, visitor);
}

} // namespace engine
