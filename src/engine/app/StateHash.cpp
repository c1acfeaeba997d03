/*
 * Boils the scene and the preferences down to one number for comparing runs. state_hash() feeds
 * both through a single Fnv1a, whose value depends on everything fed before, so the order of
 * objects, entries and fields is part of the result. Changing that order, the rounding or the
 * widths hashed changes every stored hash.
 */
#include "engine/app/StateHash.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"

namespace engine {
namespace {

class Fnv1a {
public:
    void bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) value_ = (value_ ^ p[i]) * 0x100000001b3ull;
    }
    void text(const std::string& s) {
        std::uint64_t n = s.size();
        bytes(&n, sizeof n); // the length keeps "ab"+"c" apart from "a"+"bc"
        bytes(s.data(), s.size());
    }
    void integer(std::int64_t v) { bytes(&v, sizeof v); }
    /// Rounded to kHashPoseStep; every NaN, infinity or huge value hashes as one marker.
    void quantised(double v) {
        // With a step of 1e-4, 1.00004 is 10000.4 steps and hashes as 10000, while 1.00006 hashes
        // as 10001.
        const double steps = std::round(v / kHashPoseStep);
        // The limit keeps the cast within range, and INT64_MIN lies beyond it, so no ordinary
        // value can equal the marker.
        integer(std::isfinite(steps) && std::fabs(steps) < 9e18 ? static_cast<std::int64_t>(steps) : INT64_MIN);
    }
    void vector(vec3 v) {
        for (int i = 0; i < 3; ++i) quantised(v[i]);
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

void hash_scene(Fnv1a& h, const Scene& scene) {
    for (const auto& o : scene.objects()) {
        const Node& n = o->node();
        h.text(o->name());
        h.vector(n.position());
        // Directions rather than the quaternion: q and -q are the same pose.
        h.vector(n.forward());
        h.vector(n.up());
    }
}

void hash_prefs(Fnv1a& h, const Prefs& prefs) {
    for (const auto& [key, value] : prefs.entries()) {
        h.text(key);
        // The type goes in first because values can meet: the integer 5 and the float 0.0005,
        // which is 5 steps, would otherwise hash alike.
        h.integer(static_cast<std::int64_t>(value.index()));
        if (auto* i = std::get_if<std::int32_t>(&value)) h.integer(*i);
        else if (auto* f = std::get_if<float>(&value)) h.quantised(*f);
        else h.text(std::get<std::string>(value));
    }
}

} // namespace

std::uint64_t state_hash(const Scene* scene, const Prefs& prefs) {
    Fnv1a h;
    if (scene) hash_scene(h, *scene);
    hash_prefs(h, prefs);
    return h.value();
}

std::string hash_text(std::uint64_t hash) {
    // Sixteen digits and the terminator; small values are padded with zeros, so 255 ends in 00ff.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace engine
