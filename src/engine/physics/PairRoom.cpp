/*
 * Enlarges a Bullet pair cache by adding pairs of temporary proxies and then removing the same
 * pairs.
 */
#include "engine/physics/PairRoom.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <LinearMath/btAlignedObjectArray.h>

namespace engine {

void make_pair_room(btOverlappingPairCache& cache, int pairs) {
    // For 256 pairs this stops at 24, as 23 proxies make only 253 and 24 make 276.
    int proxies = 2; // that many stand-ins make proxies (proxies - 1) / 2 pairs
    while (proxies * (proxies - 1) / 2 < pairs) ++proxies;
    btAlignedObjectArray<btBroadphaseProxy> stand_ins;
    stand_ins.resize(proxies);
    for (int i = 0; i < proxies; ++i) {
        stand_ins[i].m_uniqueId = -1 - i; // real proxies count up from 1
        // All bits set, so the cache's group and mask test accepts each pair.
        stand_ins[i].m_collisionFilterGroup = stand_ins[i].m_collisionFilterMask = -1;
    }
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0, made = 0; i < proxies; ++i)
            for (int j = i + 1; j < proxies && made < pairs; ++j, ++made)
                if (pass == 0) cache.addOverlappingPair(&stand_ins[i], &stand_ins[j]);
                else cache.removeOverlappingPair(&stand_ins[i], &stand_ins[j], nullptr);
}

} // namespace engine
