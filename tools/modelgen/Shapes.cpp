/*
 * Builds rods, rows of boxes and wheels from the builder's basic solids. Solids are made about the
 * y axis and carried into position by the builder's placement. Placement and finish stay in force
 * until replaced: rod resets the first, and wheel leaves its last finish in use.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

#include <glm/gtx/quaternion.hpp>

#include "Finishes.h"

namespace modelgen {

mat4 at(vec3 position, vec3 degrees) { return frame(position, vec3(1.0f), degrees); }

// The cylinder is made upright at the origin, then +y is turned onto the direction from a to b.
// Points closer than 1e-6 have no usable direction and add nothing. A placement set by the caller
// is overwritten, and is the identity afterwards.
void rod(MeshBuilder& m, vec3 a, vec3 b, float radius, int segments) {
    vec3 d = b - a;
    float length = glm::length(d);
    if (length < 1e-6f) return;
    engine::quat turn = glm::rotation(vec3(0, 1, 0), d / length);
    m.place(glm::translate(mat4(1.0f), a) * glm::mat4_cast(turn));
    m.cylinder(radius, 0.0f, length, segments);
    m.place(mat4(1.0f));
}

namespace {

/// A tyre's profile from -w to +w (radius, height), with two tread grooves.
std::vector<vec2> tyre(float y0, float y1) {
    // Maps profile heights -1 to 1 onto y0 to y1: for -1 to -0.04, w is 0.48 and c is -0.52.
    float w = (y1 - y0) * 0.5f, c = (y0 + y1) * 0.5f;
    std::vector<vec2> p;
    if (!MeshBuilder::fine()) { // shoulders and a flat tread
        for (vec2 q : {vec2(0.31f, -1.0f), vec2(0.45f, -1.0f), vec2(0.5f, -0.8f), vec2(0.5f, 0.8f), vec2(0.45f, 1.0f),
                       vec2(0.31f, 1.0f)})
            p.emplace_back(q.x, c + q.y * w);
        return p;
    }
    for (vec2 q : {vec2(0.31f, -1.0f), vec2(0.42f, -1.0f), vec2(0.48f, -0.92f), vec2(0.5f, -0.78f), vec2(0.5f, -0.3f),
                   vec2(0.485f, -0.26f), vec2(0.485f, -0.16f), vec2(0.5f, -0.12f), vec2(0.5f, 0.12f), vec2(0.485f, 0.16f),
                   vec2(0.485f, 0.26f), vec2(0.5f, 0.3f), vec2(0.5f, 0.78f), vec2(0.48f, 0.92f), vec2(0.42f, 1.0f),
                   vec2(0.31f, 1.0f)})
        p.emplace_back(q.x, c + q.y * w);
    return p;
}

void rim(MeshBuilder& m, float face) {
    m.use(finish::aluminium);
    // Bottom to top, so the faces point out: the lower rim from its centre, the upper one to it.
    std::vector<vec2> p{{0.0f, -0.9f}, {0.1f, -0.9f}, {0.13f, -0.8f}, {0.27f, -0.74f}, {0.31f, -0.96f}, {0.31f, 0.0f}};
    // Mirroring alone would run the profile top to bottom and turn its faces inwards, so the order
    // is reversed too.
    if (face > 0.0f) {
        std::reverse(p.begin(), p.end());
        for (vec2& q : p) q.y = -q.y;
    }
    m.lathe(p, 20);
    m.use(finish::chrome);
    for (int i = 0; i < 8 && m.fine(); ++i) { // wheel nuts
        float a = static_cast<float>(i) * 0.785398f;
        m.box(vec3(0.075f * std::cos(a), face * 0.92f, 0.075f * std::sin(a)), vec3(0.025f, 0.06f, 0.025f));
    }
    m.use(finish::dark_steel);
    m.cylinder(0.05f, face * 0.9f, face * 0.98f, 10);
}

} // namespace

void wheel(MeshBuilder& m, bool dual) {
    m.use(finish::rubber);
    if (dual) {
        m.lathe(tyre(-1.0f, -0.04f), 20);
        m.lathe(tyre(0.04f, 1.0f), 20);
    } else {
        m.lathe(tyre(-1.0f, 1.0f), 20);
    }
    rim(m, 1.0f);
    rim(m, -1.0f);
}

void row(MeshBuilder& m, vec3 first, vec3 step, int count, vec3 size, float chamfer) {
    for (int i = 0; i < count; ++i) m.box(first + step * static_cast<float>(i), size, chamfer);
}

} // namespace modelgen
