#pragma once
// A line through a list of points (ropes, slings), drawn as a ribbon that faces the camera. The
// width runs linearly from startWidth at the first point to endWidth at the last, times
// widthMultiplier; the colour is the material's.
#include <vector>

#include "engine/core/FreeBlocks.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Registry.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    /// Points in kept blocks: a line added in play (a load's slings) takes no heap.
    using Points = std::vector<vec3, free_blocks::Allocator<vec3>>;

    Points positions;             ///< the points, world units (local to the node unless useWorldSpace)
    float startWidth = 1.0f;      ///< width at the first point, world units
    float endWidth = 1.0f;        ///< width at the last point, world units
    float widthMultiplier = 1.0f; ///< factor on both widths
    bool useWorldSpace = true;    ///< points are world positions; false: in the node's space

    static void describe(TypeBuilder<LineRenderer>& t);

    int position_count() const { return static_cast<int>(positions.size()); }
    /// Grows (with points at the origin) or shrinks the list; a negative count empties it.
    void set_position_count(int count);
    /// Sets point `index`; an index outside the list is logged and ignored.
    void set_position(int index, vec3 p);
    /// Point `index`; an index outside the list is logged and reads as the origin.
    vec3 get_position(int index) const;
    /// Width at `t` in [0, 1] along the point list (0: first point, 1: last), world units.
    float width_at(float t) const;
    /// The points in world space, into `out` (the caller keeps it for its room).
    void world_positions(std::vector<vec3>& out) const;
};

} // namespace engine
