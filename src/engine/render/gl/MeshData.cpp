/*
 * Builds the basic shapes as vertex and index lists, along with the radii, tile centres and detail
 * levels that go with them. make_mesh() picks the builder for a shape: round ones are rings of
 * vertices joined by a grid, flat ones are separate faces with normals of their own. Triangles run
 * clockwise seen from outside, with x right, y up and z forward, and add_quad() derives its normal
 * from that same order, so a new face has to keep to it.
 */
#include "engine/render/gl/MeshData.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine::gl {
namespace {


/// Adds the triangles of a grid of (cols + 1) x (rows + 1) vertices starting at `first`.
void add_grid(MeshData& m, std::uint32_t first, int cols, int rows) {
    // A row has one vertex more than it has columns: with 8 columns, at(2, 1) is first + 11.
    auto at = [&](int c, int r) { return first + static_cast<std::uint32_t>(r * (cols + 1) + c); };
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // These triangles face outwards only if rows go from bottom to top and columns follow
            // the angle of add_ring().
            m.indices.insert(m.indices.end(), {at(c, r), at(c + 1, r + 1), at(c, r + 1)});
            m.indices.insert(m.indices.end(), {at(c, r), at(c + 1, r), at(c + 1, r + 1)});
        }
}

MeshData box() {
    MeshData m;
    const float h = 0.5f;
    m.add_quad({-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}); // front (-z)
    m.add_quad({h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});     // back (+z)
    m.add_quad({-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h}); // left
    m.add_quad({h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});     // right
    m.add_quad({-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});     // top
    m.add_quad({-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}); // bottom
    return m;
}

MeshData plane() {
    MeshData m;
    const float h = kPlaneHalfSize, step = 2.0f * h / kPlaneTiles;
    // Texture coordinates run from 0 to 1 over the whole plane, not over each tile, so a texture
    // continues across tile borders.
    auto uv = [&](float x, float z) { return vec2((x + h) / (2 * h), (z + h) / (2 * h)); };
    // Tiles share no vertices and take six indices each, tile i starting at index 6 * i.
    // plane_tile_centre() numbers them the same way, so the two must change together.
    for (int i = 0; i < kPlaneTiles * kPlaneTiles; ++i) {
        float x0 = -h + step * static_cast<float>(i % kPlaneTiles), z0 = -h + step * static_cast<float>(i / kPlaneTiles);
        auto first = static_cast<std::uint32_t>(m.vertices.size());
        for (vec2 c : {vec2(x0, z0), vec2(x0, z0 + step), vec2(x0 + step, z0 + step), vec2(x0 + step, z0)})
            m.vertices.push_back({{c.x, 0, c.y}, kUp, uv(c.x, c.y)});
        m.indices.insert(m.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    return m;
}

MeshData wedge() {
    MeshData m;
    const float h = 0.5f;
    m.add_quad({-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});   // upright face (-z)
    m.add_quad({-h, h, -h}, {-h, -h, h}, {h, -h, h}, {h, h, -h});     // slope towards +z
    m.add_quad({-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});   // bottom
    auto side = [&](float x, vec3 n, bool flip) {
        auto first = static_cast<std::uint32_t>(m.vertices.size());
        m.vertices.push_back({{x, -h, -h}, n, {0, 0}});
        m.vertices.push_back({{x, h, -h}, n, {0, 1}});
        m.vertices.push_back({{x, -h, h}, n, {1, 0}});
        // Both sides list their corners in the same order, so the left one is reversed to face
        // outwards.
        if (flip) m.indices.insert(m.indices.end(), {first, first + 2, first + 1});
        else m.indices.insert(m.indices.end(), {first, first + 1, first + 2});
    };
    side(-h, {-1, 0, 0}, true);
    side(h, {1, 0, 0}, false);
    return m;
}

/// A ring of `segments` + 1 vertices at height y with radius r, normals from `normal_of`.
template <class N> void add_ring(MeshData& m, int segments, float y, float r, float v, N normal_of) {
    // The last vertex repeats the place of the first but has u = 1 instead of 0; sharing one would
    // squeeze the whole texture backwards into the last column.
    for (int s = 0; s <= segments; ++s) {
        float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        vec3 dir{std::sin(a), 0, std::cos(a)};
        m.vertices.push_back({vec3(dir.x * r, y, dir.z * r), normal_of(dir), {static_cast<float>(s) / static_cast<float>(segments), v}});
    }
}

// A cap cannot reuse the wall's rim, whose normals point sideways. It adds a centre and a rim of
// its own, and the sign of `ny` decides both the normal and the winding.
void add_cap(MeshData& m, int segments, float y, float r, float ny) {
    auto centre = static_cast<std::uint32_t>(m.vertices.size());
    m.vertices.push_back({{0, y, 0}, {0, ny, 0}, {0.5f, 0.5f}});
    for (int s = 0; s <= segments; ++s) {
        float a = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        m.vertices.push_back({{std::sin(a) * r, y, std::cos(a) * r}, {0, ny, 0}, {0.5f + 0.5f * std::sin(a), 0.5f + 0.5f * std::cos(a)}});
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
        if (ny > 0) m.indices.insert(m.indices.end(), {centre, centre + 1 + s, centre + 2 + s});
        else m.indices.insert(m.indices.end(), {centre, centre + 2 + s, centre + 1 + s});
    }
}

MeshData cylinder(int segments) {
    MeshData m;
    auto outward = [](vec3 d) { return d; };
    add_ring(m, segments, -1.0f, 0.5f, 0.0f, outward);
    add_ring(m, segments, 1.0f, 0.5f, 1.0f, outward);
    // The grid starts at vertex 0, so the two wall rings must be added before the caps, the lower
    // one first.
    add_grid(m, 0, segments, 1);
    add_cap(m, segments, 1.0f, 0.5f, 1.0f);
    add_cap(m, segments, -1.0f, 0.5f, -1.0f);
    return m;
}

/// A sphere of radius 0.5 whose halves are pulled apart by `stretch` each way, joined by a
/// straight band (a capsule; a sphere when stretch is 0); `segments` around, half as many
/// rings from pole to pole.
MeshData rounded(float stretch, int segments) {
    MeshData m;
    const int pole_to_pole = segments / 2;
    int rings = 0;
    auto ring = [&](float polar, float shift) {
        // Rings rise from the bottom pole, where ny is -1 and the radius 0, as add_grid() needs.
        float ny = -std::cos(polar), radius = std::sin(polar) * 0.5f;
        add_ring(m, segments, ny * 0.5f + shift, radius, static_cast<float>(rings++) / static_cast<float>(pole_to_pole + 1),
                 [&](vec3 d) { return glm::normalize(vec3(d.x * radius * 2.0f, ny, d.z * radius * 2.0f)); });
    };
    for (int r = 0; r <= pole_to_pole; ++r) {
        float polar = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(pole_to_pole); // 0 at the bottom pole
        // The middle ring is added twice for a capsule, low and then high, and the grid between
        // the two is the straight band. With 16 segments there are 9 rings for a sphere and 10 for
        // a capsule; a stretch of 0.5 makes the capsule 2 high.
        if (r == pole_to_pole / 2 && stretch > 0) ring(polar, -stretch);
        ring(polar, r < pole_to_pole / 2 ? -stretch : stretch);
    }
    add_grid(m, 0, segments, rings - 1);
    return m;
}

} // namespace

// The normal comes from a, b and c alone: they must not lie on one line, and d should lie in their
// plane. Texture v grows from a to b and u from a to d.
void MeshData::add_quad(vec3 a, vec3 b, vec3 c, vec3 d, vec2 uv_size) {
    vec3 n = glm::normalize(glm::cross(b - a, c - a));
    auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.push_back({a, n, {0, 0}});
    vertices.push_back({b, n, {0, uv_size.y}});
    vertices.push_back({c, n, {uv_size.x, uv_size.y}});
    vertices.push_back({d, n, {uv_size.x, 0}});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// Radii are measured from the mesh's own origin, before any scaling. The cylinder's farthest
// points are on its rim, 0.5 out and 1 up, which gives the square root of 1.25.
float bounding_radius(MeshShape shape) {
    switch (shape) {
    case MeshShape::Cylinder: return 1.118f; // corner of the 1 x 2 x 1 bounds
    case MeshShape::Sphere: return 0.5f;
    case MeshShape::Capsule: return 1.0f;
    case MeshShape::Plane: return kPlaneHalfSize * 1.415f;
    case MeshShape::Box:
    case MeshShape::Wedge: break;
    }
    return 0.866f; // corner of the unit cube
}

vec3 plane_tile_centre(int i) {
    const float step = 2.0f * kPlaneHalfSize / kPlaneTiles;
    return {-kPlaneHalfSize + step * (static_cast<float>(i % kPlaneTiles) + 0.5f), 0.0f,
            -kPlaneHalfSize + step * (static_cast<float>(i / kPlaneTiles) + 0.5f)};
}

// The sag is how far the middle of a polygon's side falls short of the circle, as a part of the
// radius. For 16 segments it is about 0.019, so a radius of 50 pixels is off by 0.96 and passes a
// tolerance of 1. The highest level that passes is returned, and level 0 when no other does.
int detail_level(float pixel_radius, float tolerance) {
    for (int level = kDetailLevels - 1; level > 0; --level) {
        float sag = 1.0f - std::cos(glm::pi<float>() / static_cast<float>(kRoundSegments[static_cast<std::size_t>(level)]));
        if (pixel_radius * sag <= tolerance) return level;
    }
    return 0;
}

MeshData make_mesh(MeshShape shape, int level) {
    // Levels out of range are clamped to the nearest valid one; box, plane and wedge ignore the
    // level.
    int segments = kRoundSegments[static_cast<std::size_t>(std::clamp(level, 0, kDetailLevels - 1))];
    switch (shape) {
    case MeshShape::Box: return box();
    case MeshShape::Cylinder: return cylinder(segments);
    case MeshShape::Sphere: return rounded(0.0f, segments);
    case MeshShape::Capsule: return rounded(0.5f, segments);
    case MeshShape::Plane: return plane();
    case MeshShape::Wedge: return wedge();
    }
    // Reached only by a value that matches none of the cases.
    return box();
}

} // namespace engine::gl
