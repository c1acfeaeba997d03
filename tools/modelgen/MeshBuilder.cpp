/*
 * Turns solids into triangles, sorted into one surface per finish. The shape methods work in local
 * coordinates, and vertex() applies the current placement as it appends to the current surface.
 * Both settings persist between calls, and use() must come before the first shape because there is
 * no surface until then. Which way a triangle faces is settled before placement, so a mirroring
 * placement would turn solids inside out.
 */
#include "MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace modelgen {
namespace {

constexpr float kSliver = 0.03f; ///< metres: boxes this thin across two sides are left out of coarse copies

} // namespace

void MeshBuilder::use(const Finish& f) {
    // Returning to an earlier finish continues its surface. Map entries do not move, so the
    // pointer survives later insertions, but a copied builder would still point into the
    // original's map until its own use() call.
    Surface& s = surfaces_[f.name];
    s.finish = f;
    current_ = &s;
}

std::uint32_t MeshBuilder::vertex(vec3 p, vec3 n) {
    vec3 world = vec3(place_ * engine::vec4(p, 1.0f));
    // The inverse transpose keeps normals right under unequal scaling; the placement must be
    // invertible.
    vec3 normal = glm::normalize(glm::transpose(glm::inverse(glm::mat3(place_))) * n);
    current_->vertices.push_back({world, normal, vec2(0.0f)}); // texture coordinates: see GlbWriter
    return static_cast<std::uint32_t>(current_->vertices.size() - 1);
}

void MeshBuilder::triangle(vec3 a, vec3 b, vec3 c, vec3 inside) {
    vec3 n = glm::cross(b - a, c - a);
    // Normalizing a zero-area triangle's normal would give NaN, so it is dropped first.
    if (glm::length(n) < 1e-9f) return;
    if (glm::dot(n, (a + b + c) / 3.0f - inside) < 0.0f) std::swap(b, c), n = -n;
    n = glm::normalize(n);
    // Every triangle gets three vertices of its own, which gives flat shading. A braced list is
    // evaluated left to right, so the indices keep the order a, b, c.
    current_->indices.insert(current_->indices.end(), {vertex(a, n), vertex(b, n), vertex(c, n)});
}

void MeshBuilder::quad(vec3 a, vec3 b, vec3 c, vec3 d, vec3 inside) {
    triangle(a, b, c, inside);
    triangle(a, c, d, inside);
}

void MeshBuilder::box(vec3 centre, vec3 size, float chamfer) {
    if (coarse) {
        vec3 sorted = size;
        std::sort(&sorted[0], &sorted[0] + 3);
        // The middle size decides: a 0.02 by 0.02 by 1 bar goes, but a 0.02 by 1 by 1 sheet stays.
        if (sorted[1] < kSliver) return; // a wire or a bolt: under a pixel where coarse copies are drawn
        chamfer = 0.0f;
    }
    vec3 h = size * 0.5f;
    // At most 90% of the smallest half size is cut, so no face shrinks to nothing: a 0.04 plate
    // allows 0.018.
    float c = std::min({chamfer, h.x * 0.9f, h.y * 0.9f, h.z * 0.9f});
    // The point on the face of axis `a` (side sa) at the corner of sides sb, sc on the other axes.
    auto at = [&](int a, float sa, int b, float sb, int k, float sk) {
        vec3 p;
        p[a] = sa * h[a], p[b] = sb * (h[b] - c), p[k] = sk * (h[k] - c);
        return centre + p;
    };
    for (int a = 0; a < 3; ++a)
        for (float sa : {-1.0f, 1.0f}) {
            // Taking b as the axis after a visits each pair of axes once, so each of the twelve
            // edges gets one chamfer.
            int b = (a + 1) % 3, k = (a + 2) % 3;
            quad(at(a, sa, b, -1, k, -1), at(a, sa, b, 1, k, -1), at(a, sa, b, 1, k, 1), at(a, sa, b, -1, k, 1), centre);
            if (c <= 0.0f) continue;
            for (float sb : {-1.0f, 1.0f}) { // the chamfer between face a and face b
                quad(at(a, sa, b, sb, k, -1), at(a, sa, b, sb, k, 1), at(b, sb, a, sa, k, 1), at(b, sb, a, sa, k, -1), centre);
                for (float sk : {-1.0f, 1.0f}) // the corner of faces a, b and k
                    if (a == 0) triangle(at(a, sa, b, sb, k, sk), at(b, sb, k, sk, a, sa), at(k, sk, a, sa, b, sb), centre);
            }
        }
}

void MeshBuilder::lathe(const std::vector<vec2>& profile, int segments) {
    // 18 segments become 9, while 10 become 6 rather than 5.
    if (coarse) segments = std::max(6, segments / 2);
    const float step = glm::two_pi<float>() / static_cast<float>(segments);
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        vec2 p = profile[i], q = profile[i + 1];
        vec2 tangent = q - p;
        if (glm::length(tangent) < 1e-6f) continue;
        // This is the tangent turned clockwise: a profile going up gives (1, 0), outwards. A
        // profile listed from top to bottom would turn the solid inside out.
        vec2 out = glm::length(tangent) > 0 ? glm::normalize(vec2(tangent.y, -tangent.x)) : vec2(1, 0); // (radial, up)
        for (int s = 0; s < segments; ++s) {
            float a0 = step * static_cast<float>(s), a1 = a0 + step;
            auto ring = [](vec2 rp, float a) { return vec3(rp.x * std::cos(a), rp.y, rp.x * std::sin(a)); };
            auto normal = [&](float a) { return vec3(out.x * std::cos(a), out.y, out.x * std::sin(a)); };
            vec3 v[4] = {ring(p, a0), ring(p, a1), ring(q, a1), ring(q, a0)};
            vec3 n[4] = {normal(a0), normal(a1), normal(a1), normal(a0)};
            vec3 face = glm::cross(v[1] - v[0], v[2] - v[0]);
            // When p lies on the axis the first two corners coincide and the first triangle has no
            // area, so the second one supplies the direction.
            if (glm::length(face) < 1e-9f) face = glm::cross(v[2] - v[0], v[3] - v[0]);
            bool flip = glm::dot(face, n[0] + n[2]) < 0.0f;
            std::uint32_t id[4];
            for (int k = 0; k < 4; ++k) id[k] = vertex(v[k], n[k]);
            if (flip) current_->indices.insert(current_->indices.end(), {id[0], id[2], id[1], id[0], id[3], id[2]});
            else current_->indices.insert(current_->indices.end(), {id[0], id[1], id[2], id[0], id[2], id[3]});
        }
    }
}

void MeshBuilder::cylinder(float radius, float y0, float y1, int segments) {
    // The three steps are the bottom cap, the wall and the top cap; y0 must be below y1.
    lathe({{0.0f, y0}, {radius, y0}, {radius, y1}, {0.0f, y1}}, segments);
}

void MeshBuilder::prism(const std::vector<vec2>& outline, float z0, float z1) {
    vec2 mid(0.0f);
    // The average of the points is sure to lie inside only a convex outline. The caps fan out from
    // it and triangle() uses it to tell inside from outside, which is why either turn works.
    for (vec2 p : outline) mid += p / static_cast<float>(outline.size());
    vec3 inside(mid, (z0 + z1) * 0.5f);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
        quad(vec3(p, z0), vec3(q, z0), vec3(q, z1), vec3(p, z1), inside);
        triangle(vec3(mid, z0), vec3(p, z0), vec3(q, z0), inside);
        triangle(vec3(mid, z1), vec3(p, z1), vec3(q, z1), inside);
    }
}

} // namespace modelgen
