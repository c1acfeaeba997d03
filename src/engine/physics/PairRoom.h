#pragma once
// Room in Bullet's pair cache, made at load: the cache doubles its pair list and rehashes its
// tables when a step brings more overlapping pairs than any before (a rock heap tumbling, a load
// set down), and it has no call to make that room up front. Adding that many pairs of stand-in
// proxies and taking them away again leaves the cache empty, as it was, with room for them.
// Pairs keep the order they come in, so the simulation is the same with the room as without.
class btOverlappingPairCache;

namespace engine {

/// Grows `cache` (empty, no filter set yet) to room for `pairs` overlapping pairs.
void make_pair_room(btOverlappingPairCache& cache, int pairs);

} // namespace engine
