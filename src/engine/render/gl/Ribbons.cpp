/*
 * Builds camera-facing strips of triangles for lines. add sums the lengths along the points, sets
 * a vertex on either side of each point, and joins neighbouring pairs with two triangles.
 */
#include "engine/render/gl/Ribbons.h"

#include <vector>

namespace engine::gl {
namespace {

vec3 safe_normalize(vec3 v, vec3 fallback) {
    float l = glm::length(v);
    return l > 1e-6f ? v / l : fallback;
}

/// Direction of the line at point i: the average of the segments either side.
vec3 tangent_at(const std::vector<vec3>& p, std::size_t i) {
    // An end point has one segment and the missing one counts as zero. Both are normalised before
    // adding so a long segment does not outweigh a short one; a line folding straight back cancels
    // out and falls to kUp.
    vec3 before = i > 0 ? p[i] - p[i - 1] : vec3(0.0f);
    vec3 after = i + 1 < p.size() ? p[i + 1] - p[i] : vec3(0.0f);
    return safe_normalize(safe_normalize(before, vec3(0.0f)) + safe_normalize(after, vec3(0.0f)), kUp);
}

} // namespace

void Ribbons::add(const LineRenderer& line, vec3 eye, MeshData& out) {
    line.world_positions(points_);
    const std::vector<vec3>& p = points_;
    if (p.size() < 2) return;
    std::vector<float>& along = along_;
    along.assign(p.size(), 0.0f);
    for (std::size_t i = 1; i < p.size(); ++i) along[i] = along[i - 1] + glm::distance(p[i - 1], p[i]);
    // Points that all coincide have no length; dividing by 1 then takes every width at the line's
    // start.
    float total = along.back() > 0.0f ? along.back() : 1.0f;
    // The mesh may already hold vertices, so the new indices count from here.
    auto first = static_cast<std::uint32_t>(out.vertices.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        vec3 to_eye = safe_normalize(eye - p[i], kUp);
        vec3 side = safe_normalize(glm::cross(tangent_at(p, i), to_eye), kRight);
        float half = line.width_at(along[i] / total) * 0.5f, v = along[i];
        out.vertices.push_back({p[i] - side * half, to_eye, {0.0f, v}});
        out.vertices.push_back({p[i] + side * half, to_eye, {1.0f, v}});
    }
    for (std::uint32_t i = 0; i + 1 < static_cast<std::uint32_t>(p.size()); ++i) {
        std::uint32_t a = first + i * 2;
        // Point i owns vertices 2i and 2i + 1: with first 0 and i = 1 the triangles are 2, 4, 5
        // and 2, 5, 3.
        out.indices.insert(out.indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
    }
}

} // namespace engine::gl
