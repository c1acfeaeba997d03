// The world's larger buildings, whole models in metres standing on their origin: a steel-clad
// warehouse and an office block. Walls in "paint" take the placing object's colour.
#include "Catalogue.h"
#include "Finishes.h"
#include "Shapes.h"

namespace modelgen {
namespace {

/// Vertical cladding ribs along a wall at `z` from x0 to x1, every half metre, y0..y1.
void ribs_along_x(MeshBuilder& m, float x0, float x1, float z, float y0, float y1) {
    int count = static_cast<int>((x1 - x0) / 0.5f);
    row(m, {x0 + 0.25f, (y0 + y1) * 0.5f, z}, {0.5f, 0, 0}, count, {0.08f, y1 - y0, 0.06f});
}

void ribs_along_z(MeshBuilder& m, float z0, float z1, float x, float y0, float y1) {
    int count = static_cast<int>((z1 - z0) / 0.5f);
    row(m, {x, (y0 + y1) * 0.5f, z0 + 0.25f}, {0, 0, 0.5f}, count, {0.06f, y1 - y0, 0.08f});
}

/// A roller door of `width` x `height` centred at x in the wall at `z` (facing +z).
void roller_door(MeshBuilder& m, float x, float z, float width, float height) {
    m.use(finish::dark_steel);
    m.box({x, height * 0.5f + 0.3f, z + 0.05f}, {width + 0.4f, height + 0.3f, 0.1f}); // frame
    m.use(finish::steel);
    m.box({x, height * 0.5f + 0.3f, z + 0.12f}, {width, height, 0.06f});
    row(m, {x, 0.5f, z + 0.16f}, {0, 0.3f, 0}, static_cast<int>(height / 0.3f), {width, 0.04f, 0.03f});
    m.use(finish::yellow);
    for (float s : {-1.0f, 1.0f}) m.box({x + s * (width * 0.5f + 0.45f), 0.6f, z + 0.25f}, {0.3f, 1.2f, 0.3f}, 0.03f); // guards
}

void warehouse(Catalogue& c) {
    MeshBuilder& m = c.add("warehouse").node("warehouse"); // 14 m wide (x), 24 m long (z), doors at +z
    m.use(finish::concrete);
    m.box({0, 0.3f, 0}, {14.3f, 0.6f, 24.3f});
    m.use(finish::paint);
    m.box({0, 4.3f, 0}, {14.0f, 7.4f, 24.0f});
    ribs_along_z(m, -12.0f, 12.0f, 7.02f, 0.6f, 8.0f);
    ribs_along_z(m, -12.0f, 12.0f, -7.02f, 0.6f, 8.0f);
    ribs_along_x(m, -7.0f, 7.0f, -12.02f, 0.6f, 8.0f);
    m.prism({{-7.0f, 8.0f}, {7.0f, 8.0f}, {0.0f, 9.6f}}, -12.0f, 12.0f); // gable walls
    m.use(finish::roofing);
    m.place(at({-3.6f, 8.85f, 0}, {0, 0, 12.9f}));
    m.box({0, 0, 0}, {7.6f, 0.12f, 24.6f});
    m.place(at({3.6f, 8.85f, 0}, {0, 0, -12.9f}));
    m.box({0, 0, 0}, {7.6f, 0.12f, 24.6f});
    m.place(mat4(1.0f));
    m.use(finish::glass);
    row(m, {7.03f, 6.6f, -10.0f}, {0, 0, 2.5f}, 9, {0.05f, 0.9f, 1.8f});
    row(m, {-7.03f, 6.6f, -10.0f}, {0, 0, 2.5f}, 9, {0.05f, 0.9f, 1.8f});
    roller_door(m, -3.3f, 12.0f, 4.5f, 5.0f);
    roller_door(m, 3.3f, 12.0f, 4.5f, 5.0f);
    m.use(finish::red);
    m.box({0, 7.1f, 12.06f}, {8.0f, 1.0f, 0.1f}); // sign band
    m.use(finish::white);
    m.box({6.0f, 1.6f, 12.04f}, {1.0f, 2.1f, 0.08f}); // door
    m.use(finish::steel);
    for (float x : {-7.1f, 7.1f})
        for (float z : {-12.1f, 12.1f}) rod(m, {x, 0.6f, z}, {x, 8.0f, z}, 0.07f, 6); // downpipes
}

/// The window band of one storey at height y: glass all round with mullions.
void storey(MeshBuilder& m, float y) {
    m.use(finish::glass);
    m.box({0, y, 0}, {10.04f, 1.6f, 8.04f});
    m.use(finish::aluminium);
    row(m, {-4.5f, y, 4.05f}, {1.5f, 0, 0}, 7, {0.08f, 1.6f, 0.06f});
    row(m, {-4.5f, y, -4.05f}, {1.5f, 0, 0}, 7, {0.08f, 1.6f, 0.06f});
    row(m, {5.05f, y, -3.0f}, {0, 0, 1.5f}, 5, {0.06f, 1.6f, 0.08f});
    row(m, {-5.05f, y, -3.0f}, {0, 0, 1.5f}, 5, {0.06f, 1.6f, 0.08f});
}

void office(Catalogue& c) {
    MeshBuilder& m = c.add("office").node("office"); // 10 m (x) by 8 m (z), three storeys, entrance at +z
    m.use(finish::concrete);
    m.box({0, 0.2f, 0}, {10.6f, 0.4f, 8.6f});
    m.use(finish::paint);
    m.box({0, 5.3f, 0}, {10.0f, 9.8f, 8.0f});
    for (int i = 0; i < 3; ++i) storey(m, 1.9f + 3.2f * static_cast<float>(i));
    m.use(finish::white);
    for (int i = 1; i < 4; ++i) m.box({0, 0.4f + 3.2f * static_cast<float>(i) - 0.2f, 0}, {10.2f, 0.35f, 8.2f}); // floor bands
    m.box({0, 10.3f, 0}, {10.2f, 0.5f, 8.2f}); // parapet
    m.use(finish::roofing);
    m.box({0, 10.1f, 0}, {9.6f, 0.1f, 7.6f});
    m.use(finish::steel);
    m.box({-2.5f, 10.9f, -1.5f}, {2.2f, 1.0f, 1.4f}, 0.05f); // roof plant
    m.box({2.2f, 10.7f, 1.0f}, {1.2f, 0.6f, 1.2f}, 0.05f);
    m.use(finish::dark_steel);
    m.box({0, 3.3f, 5.0f}, {4.0f, 0.2f, 2.0f}); // entrance canopy
    for (float x : {-1.8f, 1.8f}) rod(m, {x, 0.4f, 5.8f}, {x, 3.2f, 5.8f}, 0.06f, 8);
    m.use(finish::glass);
    m.box({0, 1.55f, 4.05f}, {2.4f, 2.3f, 0.1f});
}

/// A portable site office: a steel box on sleepers, windows, a door and steps.
void site_cabin(Catalogue& c) {
    MeshBuilder& m = c.add("site_cabin").node("site_cabin"); // 6 m (x) by 2.5 m (z), door at +z
    m.use(finish::wood);
    for (float x : {-2.6f, 0.0f, 2.6f}) m.box({x, 0.1f, 0}, {0.3f, 0.2f, 2.6f});
    m.use(finish::paint);
    m.box({0, 1.5f, 0}, {6.0f, 2.6f, 2.5f}, 0.04f);
    ribs_along_x(m, -3.0f, 3.0f, -1.27f, 0.3f, 2.7f);
    m.use(finish::white);
    m.box({0, 2.85f, 0}, {6.1f, 0.1f, 2.6f});
    m.use(finish::glass);
    for (float x : {-1.8f, 1.4f}) m.box({x, 1.8f, 1.26f}, {1.2f, 0.8f, 0.04f});
    m.use(finish::steel);
    m.box({-0.2f, 1.25f, 1.27f}, {0.9f, 2.0f, 0.05f});
    m.box({-0.2f, 0.12f, 1.65f}, {1.1f, 0.24f, 0.6f});
}

} // namespace

void world(Catalogue& c) {
    warehouse(c);
    office(c);
    site_cabin(c);
}

} // namespace modelgen
