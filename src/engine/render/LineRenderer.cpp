/*
 * Edits a line's point list and works out its world positions and widths. Single points are
 * reached only through a check against the current count, so the list has to be sized before
 * points are set. A bad index is logged with the object's path and changes nothing.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MaterialCodec.h"

namespace engine {
namespace {

void log_bad_index(const LineRenderer& line, int index) {
    Log::write("LineRenderer on " + line.object().path() + ": point " + std::to_string(index) +
               " is outside its " + std::to_string(line.position_count()) + " points");
}

} // namespace

void LineRenderer::describe(TypeBuilder<LineRenderer>& t) {
    t.field("positions", &LineRenderer::positions);
    t.field("startWidth", &LineRenderer::startWidth);
    t.field("endWidth", &LineRenderer::endWidth);
    t.field("widthMultiplier", &LineRenderer::widthMultiplier);
    t.field("material", &LineRenderer::material_);
    t.field("useWorldSpace", &LineRenderer::useWorldSpace);
}

// The sign is tested before the cast, since a negative count turned into size_t would ask for a
// huge list.
void LineRenderer::set_position_count(int count) { positions.resize(count > 0 ? static_cast<std::size_t>(count) : 0u, vec3(0.0f)); }

void LineRenderer::set_position(int index, vec3 p) {
    if (index < 0 || index >= position_count()) return log_bad_index(*this, index);
    positions[static_cast<std::size_t>(index)] = p;
}

vec3 LineRenderer::get_position(int index) const {
    if (index < 0 || index >= position_count()) return log_bad_index(*this, index), vec3(0.0f);
    return positions[static_cast<std::size_t>(index)];
}

float LineRenderer::width_at(float t) const { return lerp(startWidth, endWidth, t) * widthMultiplier; }

void LineRenderer::world_positions(std::vector<vec3>& out) const {
    // Assigning reuses the room out already has, so a caller passing the same vector again
    // reallocates only when the line has outgrown it.
    out.assign(positions.begin(), positions.end());
    if (useWorldSpace) return;
    for (vec3& p : out) p = node().transform_point(p);
}

} // namespace engine
