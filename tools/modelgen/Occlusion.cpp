/*
 * Darkens vertices by casting a fixed set of short rays from each against the model's own
 * triangles and an optional ground plane. The triangles of all nodes are gathered once, so nodes
 * shade one another, and then one value is written per vertex. Positions are used as authored,
 * without the node frames, so the ground height must be given in that same space.
 */
#include "Occlusion.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

namespace modelgen {
namespace {

constexpr int kRays = 24;          ///< per vertex
constexpr float kReach = 1.6f;     ///< metres: what is further away does not darken
constexpr float kStrength = 0.8f;  ///< darkness of a vertex that sees no sky at all

struct Triangle {
    vec3 a, e1, e2;
    vec3 low, high; ///< bounds
};

/// Fixed directions over the hemisphere about +z, denser near the pole (cosine-weighted).
std::vector<vec3> hemisphere() {
    std::vector<vec3> d;
    for (int i = 0; i < kRays; ++i) {
        // u runs from about 0.02 to 0.98, never reaching 1, so z stays above zero and no ray lies
        // in the surface.
        float u = (static_cast<float>(i) + 0.5f) / kRays, a = static_cast<float>(i) * 2.39996f; // golden angle
        float r = std::sqrt(u);
        d.emplace_back(r * std::cos(a), r * std::sin(a), std::sqrt(1.0f - u));
    }
    return d;
}

bool hits(const Triangle& t, vec3 o, vec3 d) {
    vec3 end = o + d * kReach;
    for (int k = 0; k < 3; ++k)
        if (std::max(o[k], end[k]) < t.low[k] || std::min(o[k], end[k]) > t.high[k]) return false;
    vec3 p = glm::cross(d, t.e2);
    float det = glm::dot(t.e1, p);
    // A ray parallel to the triangle, or a triangle without area, would divide by almost zero.
    if (std::fabs(det) < 1e-9f) return false;
    vec3 s = o - t.a;
    float u = glm::dot(s, p) / det;
    if (u < 0.0f || u > 1.0f) return false;
    vec3 q = glm::cross(s, t.e1);
    float v = glm::dot(d, q) / det, dist = glm::dot(t.e2, q) / det;
    return v >= 0.0f && u + v <= 1.0f && dist > 1e-3f && dist < kReach;
}

std::vector<Triangle> triangles_of(const ModelSource& model) {
    std::vector<Triangle> out;
    for (const NodeSource& n : model.nodes)
        for (const auto& [name, s] : n.mesh.surfaces())
            for (std::size_t i = 0; i + 2 < s.indices.size(); i += 3) {
                vec3 a = s.vertices[s.indices[i]].position, b = s.vertices[s.indices[i + 1]].position,
                     c = s.vertices[s.indices[i + 2]].position;
                out.push_back({a, b - a, c - a, glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))});
            }
    return out;
}

float sky_seen(const std::vector<Triangle>& tris, const std::vector<vec3>& rays, vec3 p, vec3 n, float ground) {
    // Near a vertical normal the cross product with +y shrinks towards zero and could not be
    // normalised.
    vec3 t = std::fabs(n.y) < 0.9f ? glm::normalize(glm::cross(n, vec3(0, 1, 0))) : vec3(1, 0, 0);
    vec3 b = glm::cross(n, t);
    vec3 o = p + n * 0.01f;
    int open = 0;
    for (vec3 r : rays) {
        vec3 d = t * r.x + b * r.y + n * r.z;
        // Distance along the ray to the ground: 0.8 m up with d.y -0.8 gives 1.0, blocked; with
        // d.y -0.4 it gives 2.0, beyond reach.
        bool blocked = !std::isnan(ground) && d.y < 0.0f && (o.y - ground) / -d.y < kReach;
        for (std::size_t i = 0; i < tris.size() && !blocked; ++i) blocked = hits(tris[i], o, d);
        open += blocked ? 0 : 1;
    }
    return static_cast<float>(open) / kRays;
}

} // namespace

void bake_occlusion(ModelSource& model) {
    std::vector<Triangle> tris = triangles_of(model);
    std::vector<vec3> rays = hemisphere();
    for (NodeSource& n : model.nodes)
        for (auto& [name, s] : n.mesh.surfaces())
            for (engine::MeshVertex& v : s.vertices)
                v.occlusion = 1.0f - kStrength * (1.0f - sky_seen(tris, rays, v.position, v.normal, model.ground));
}

} // namespace modelgen
