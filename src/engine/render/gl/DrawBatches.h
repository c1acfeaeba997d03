#pragma once
// Draws of one mesh with the same lights, gathered into instanced draws: a yard of two hundred
// props costs a draw call per kind of part and light, not one per prop (a software rasteriser
// spends more on each call than on the instances' vertices). Batches come in the order of
// their first member, so when draws are added near first, near things still go first.
#include <cstdint>
#include <vector>

#include "engine/render/gl/DrawValues.h"
#include "engine/render/gl/GpuMesh.h"

namespace engine::gl {

class DrawBatches {
public:
    /// What the draws of one batch share.
    struct Key {
        const GpuMesh* mesh = nullptr;
        std::uint32_t lamps = 0;  ///< see FrameLights::reaching
        bool shadowed = false;    ///< takes the sun's shadow map
        bool mirrored = false;    ///< faces wound the other way round (a mirrored node)
        bool textured = false;    ///< has a texture (then every draw of the batch has)
        bool operator==(const Key&) const = default;
    };
    struct Batch {
        Key key;
        int first = 0; ///< its first draw's values in values(), counted in draws
        int count = 0; ///< draws (instances)
    };

    /// Forgets the last frame's draws (keeping the room they took).
    void clear();
    /// Adds one draw of `key.mesh` with `values` (key.textured is set from them).
    void add(Key key, const DrawValues& values);
    /// Lays the draws out batch by batch; call after the last add().
    void finish();
    const std::vector<Batch>& batches() const { return batches_; }
    /// The packed values (DrawValues::packed) of draw `index` of values(), then the following ones.
    const vec4* values(int index) const { return &values_[static_cast<std::size_t>(index)].packed[0]; }

private:
    struct Entry {
        int batch;
        DrawValues values;
    };
    std::vector<Batch> batches_;
    std::vector<int> open_; ///< batches that still take draws
    std::vector<Entry> entries_;
    std::vector<DrawValues> values_;
};

} // namespace engine::gl
