#pragma once
// Builds a model node's triangles from solids (boxes with chamfered edges, solids of
// revolution, slabs), grouped by material. Everything is authored in the model's metres, in
// the game's axes (x right, y up, z forward); a triangle's front is where the cross product of
// its first two edges points.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshVertex.h"

namespace modelgen {

using engine::mat4;
using engine::vec2;
using engine::vec3;

/// A surface finish, written as a glTF metallic-roughness material.
struct Finish {
    std::string name;
    vec3 color{1.0f};     ///< base colour, linear
    float metallic = 0.0f;
    float roughness = 0.6f;
    vec3 emission{0.0f};  ///< linear
};

struct Surface {
    Finish finish;
    std::vector<engine::MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

class MeshBuilder {
public:
    /// Whether models are being built as their coarse copies, drawn when small on screen:
    /// edges left sharp, round solids with half the segments, slivers and fine details left out.
    static inline bool coarse = false;
    /// Whether fine details (treads, nuts, corrugations) are built: not in coarse copies.
    static bool fine() { return !coarse; }

    /// Places what is added next (model metres); identity by default.
    void place(const mat4& m) { place_ = m; }
    /// The finish of what is added next.
    void use(const Finish& f);

    /// A box about `centre` of `size` with its edges cut at 45 degrees by `chamfer` metres.
    void box(vec3 centre, vec3 size, float chamfer = 0.0f);
    /// A solid of revolution about the placed y axis: `profile` holds (radius, height) points
    /// from bottom to top; `segments` around. A radius of zero closes the solid there.
    void lathe(const std::vector<vec2>& profile, int segments);
    /// A closed cylinder about the placed y axis from height `y0` to `y1`.
    void cylinder(float radius, float y0, float y1, int segments);
    /// A prism: the convex outline `outline` (x, y points, either turn) extruded along z from
    /// `z0` to `z1`.
    void prism(const std::vector<vec2>& outline, float z0, float z1);

    const std::map<std::string, Surface>& surfaces() const { return surfaces_; }
    std::map<std::string, Surface>& surfaces() { return surfaces_; }

private:
    /// Adds a flat triangle facing away from `inside`.
    void triangle(vec3 a, vec3 b, vec3 c, vec3 inside);
    void quad(vec3 a, vec3 b, vec3 c, vec3 d, vec3 inside);
    std::uint32_t vertex(vec3 p, vec3 n);

    mat4 place_{1.0f};
    Surface* current_ = nullptr;
    std::map<std::string, Surface> surfaces_;
};

} // namespace modelgen
