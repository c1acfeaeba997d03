#pragma once
// The state hash of the scenario runner's `hash`: two runs of the same script give the same value.
#include <cstdint>
#include <string>

namespace engine {

class Scene;
class Prefs;

/// Poses are rounded to this step before hashing, so noise in a float's last bits does not count.
inline constexpr double kHashPoseStep = 1e-4;

/// 64-bit FNV-1a over every object of `scene` in creation order (name, world position, forward
/// and up, rounded to kHashPoseStep) and then every preference entry in key order (key, type,
/// value). `scene` may be null.
std::uint64_t state_hash(const Scene* scene, const Prefs& prefs);

/// The hash as 16 lowercase hex digits.
std::string hash_text(std::uint64_t hash);

} // namespace engine
