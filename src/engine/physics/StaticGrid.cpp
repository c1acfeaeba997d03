/*
 * Files static pieces by index into the x, z cells their bounds cover, or into one shared list
 * when they cover too many. The pointers are not owned, so the grid must be rebuilt before a filed
 * piece is destroyed.
 */
#include "engine/physics/StaticGrid.h"

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int cell_of(btScalar v) {
    // Far-off or broken bounds land in the outermost cells instead of overflowing.
    const btScalar c = std::floor(v / StaticGrid::kCell);
    // Only NaN differs from itself; clamp would let it through to an undefined int conversion.
    return c != c ? 0 : static_cast<int>(std::clamp<btScalar>(c, -1.0e6f, 1.0e6f));
}

} // namespace

StaticGrid::Span StaticGrid::span_of(const btVector3& lo, const btVector3& hi) {
    Span s{cell_of(lo.x()), cell_of(lo.z()), cell_of(hi.x()), cell_of(hi.z())};
    // Two spans of 2,000,001 cells would overflow the int product in cells(); 257 columns keep it
    // in range and still over the limit.
    if (s.x1 - s.x0 > kMaxCells || s.z1 - s.z0 > kMaxCells) s.x1 = s.x0 + kMaxCells; // too many either way
    return s;
}

void StaticGrid::build(const std::vector<btCollisionObject*>& pieces) {
    pieces_ = pieces;
    large_.clear();
    // Keys stay with empty lists, whose capacity is reused; cell() reports those as nullptr.
    for (auto& [k, list] : cells_) list.clear();
    // visit() raises visit_ before comparing, so no piece starts out as already seen.
    seen_.assign(pieces_.size(), visit_);
    const btVector3 slack(kSlack, kSlack, kSlack);
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        // Dereferenced below, so each piece must already be in a broadphase.
        const btBroadphaseProxy* proxy = pieces_[i]->getBroadphaseHandle();
        btVector3 lo, hi;
        pieces_[i]->getCollisionShape()->getAabb(pieces_[i]->getWorldTransform(), lo, hi);
        lo.setMin(proxy->m_aabbMin);
        hi.setMax(proxy->m_aabbMax);
        const Span s = span_of(lo - slack, hi + slack);
        if (s.cells() > kMaxCells) {
            large_.push_back(int(i));
            continue;
        }
        for (int x = s.x0; x <= s.x1; ++x)
            for (int z = s.z0; z <= s.z1; ++z) cells_[key(x, z)].push_back(int(i));
    }
}

const std::vector<int>* StaticGrid::cell(int x, int z) const {
    auto it = cells_.find(key(x, z));
    return it == cells_.end() || it->second.empty() ? nullptr : &it->second;
}

} // namespace engine
