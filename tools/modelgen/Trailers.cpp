// The flatbed and the box trailer: each body one node on the prefab's main body object, the
// landing stand and the box trailer's three opening covers nodes of their own.
#include "Catalogue.h"
#include "Finishes.h"
#include "Shapes.h"

namespace modelgen {
namespace {

const Finish kReflector{"reflector", {0.8f, 0.55f, 0.05f}, 0.0f, 0.25f};
const Finish kLogo{"logo", {0.03f, 0.13f, 0.4f}, 0.0f, 0.4f};

void running_gear(MeshBuilder& m, float y, float z, float length) {
    m.use(finish::dark_steel);
    m.box({0, y, z}, {1.6f, 0.16f, length}, 0.02f);
    for (float x : {-0.45f, 0.45f}) m.box({x, y - 0.1f, z}, {0.12f, 0.12f, length * 0.9f});
    m.use(finish::plastic);
    for (float x : {-1.02f, 1.02f}) m.box({x, y + 0.3f, z}, {0.44f, 0.05f, length + 0.4f}, 0.02f);
}

void flatbed(ModelSource& model) {
    // The frame is the deck's centre and size; the rest is in metres with the ground at y 0.
    MeshBuilder& m = model.node("flatbed", frame({0, 1.55f, 0}, {2.5f, 0.2f, 12.0f}));
    m.use(finish::paint); // the deck's planks, in the deck's colour
    // Ten planks at a 0.25 pitch fill the 2.5 m width, and their 0.235 width leaves 15 mm gaps.
    for (int i = 0; i < 10; ++i) m.box({-1.125f + 0.25f * static_cast<float>(i), 1.55f, 0}, {0.235f, 0.2f, 11.9f}, 0.02f);
    m.use(finish::dark_steel);
    // The beams' tops at 1.45 meet the deck's underside.
    for (float x : {-0.55f, 0.55f}) m.box({x, 1.33f, 0}, {0.2f, 0.24f, 12.0f});
    row(m, {0, 1.36f, -5.5f}, {0, 0, 1.0f}, 12, {2.3f, 0.12f, 0.08f});
    m.box({0, 1.41f, 4.8f}, {1.6f, 0.04f, 1.6f});
    m.use(finish::steel);
    for (float x : {-1.27f, 1.27f}) m.box({x, 1.55f, 0}, {0.06f, 0.26f, 12.0f}, 0.01f);
    row(m, {-1.31f, 1.5f, -5.5f}, {0, 0, 1.0f}, 12, {0.04f, 0.1f, 0.06f}); // stake pockets
    row(m, {1.31f, 1.5f, -5.5f}, {0, 0, 1.0f}, 12, {0.04f, 0.1f, 0.06f});
    m.use(finish::red);
    m.box({0, 2.1f, 5.95f}, {2.5f, 0.9f, 0.1f}, 0.03f);
    m.box({0, 0.75f, -6.0f}, {2.2f, 0.16f, 0.12f}, 0.02f);
    m.use(kReflector);
    // The strips lie against the side rails' outer faces at x 1.30.
    for (float x : {-1.305f, 1.305f}) m.box({x, 1.55f, 0}, {0.01f, 0.1f, 11.6f});
    running_gear(m, 0.82f, -4.0f, 3.6f);
}

void landing_stand(ModelSource& model) {
    // The frame is placed at the leg on x -0.85, yet both legs, the crossbar and the crank are in
    // this node, so they all move with that one object.
    MeshBuilder& m = model.node("landing_stand", frame({-0.85f, 0.72f, 0}, {0.16f, 1.34f, 0.16f}));
    m.use(finish::steel);
    for (float x : {-0.85f, 0.85f}) {
        m.box({x, 0.95f, 0}, {0.16f, 0.9f, 0.16f}, 0.02f); // outer tube
        // The inner leg reaches up to 0.6, 0.1 m into the tube that starts at 0.5.
        m.box({x, 0.35f, 0}, {0.12f, 0.5f, 0.12f}, 0.01f); // inner leg
    }
    m.box({0, 0.9f, 0}, {1.7f, 0.08f, 0.08f});
    m.use(finish::dark_steel);
    for (float x : {-0.85f, 0.85f}) m.box({x, 0.03f, 0}, {0.36f, 0.06f, 0.36f}, 0.02f);
    m.box({1.0f, 1.0f, 0}, {0.3f, 0.06f, 0.06f});
    rod(m, {1.15f, 1.0f, 0}, {1.15f, 0.85f, 0.12f}, 0.025f, 6);
}

// Only the front wall, roof and corner posts are built here. The sides and back stay open for the
// cover nodes, which is why the load inside is modelled. The body runs back from z 1 to -9.
void box_body(ModelSource& model) {
    MeshBuilder& m = model.node("box_body", frame({0, 0.12f, -4.0f}, {2.5f, 0.16f, 10.0f}));
    m.use(finish::dark_steel);
    m.box({0, 0.12f, -4.0f}, {2.5f, 0.16f, 10.0f}, 0.02f);
    for (float x : {-0.5f, 0.5f}) m.box({x, -0.1f, -4.0f}, {0.2f, 0.3f, 10.0f});
    // The posts stop at 2.75, exactly where the roof panel begins.
    for (float x : {-1.22f, 1.22f})
        for (float z : {0.98f, -8.98f}) m.box({x, 1.47f, z}, {0.09f, 2.56f, 0.09f}, 0.02f);
    m.box({0, 0.03f, 0}, {1.4f, 0.04f, 1.4f});
    m.use(finish::white);
    m.box({0, 2.78f, -4.0f}, {2.5f, 0.06f, 10.0f}, 0.02f);
    m.box({0, 1.47f, 0.98f}, {2.5f, 2.56f, 0.06f}, 0.02f);
    m.use(kLogo);
    m.box({0, 1.9f, 1.02f}, {1.6f, 0.5f, 0.02f}, 0.01f);
    m.use(finish::steel);
    for (float x : {-0.85f, 0.85f}) m.box({x, -0.35f, -1.6f}, {0.14f, 0.7f, 0.14f}, 0.02f);
    m.use(finish::red);
    m.box({0, -0.6f, -9.0f}, {2.2f, 0.16f, 0.12f}, 0.02f);
    running_gear(m, -0.45f, -6.9f, 2.6f);
    m.use(finish::wood);
    // Each crate's centre is half its height above the floor's top at 0.2: 0.75 - 0.55, 0.6 - 0.4
    // and 0.65 - 0.45.
    m.box({-0.5f, 0.75f, -2.0f}, {1.1f, 1.1f, 1.1f}, 0.03f);
    m.box({0.55f, 0.6f, -4.5f}, {0.9f, 0.8f, 1.4f}, 0.03f);
    m.box({-0.4f, 0.65f, -7.2f}, {1.2f, 0.9f, 1.0f}, 0.03f);
}

/// A cover panel of `size` hanging from its hinge (the object's origin) with ribs on both faces.
void cover(ModelSource& model, const char* name, vec3 size) {
    MeshBuilder& m = model.node(name, frame({0, -1.27f, 0}, size));
    // The thinner horizontal axis tells which way the panel faces: 0.05 by 9.9 is a side, 2.4 by
    // 0.05 a back.
    bool side = size.x < size.z;
    m.use(finish::paint);
    m.box({0, -1.27f, 0}, size, 0.01f);
    m.use(finish::aluminium);
    // Ribs are 3 cm thicker than the panel and share its centre, so they show 1.5 cm on both
    // faces.
    vec3 rib = side ? vec3(size.x + 0.03f, 2.5f, 0.05f) : vec3(0.05f, 2.5f, size.z + 0.03f);
    vec3 step = side ? vec3(0, 0, 1.1f) : vec3(0.6f, 0, 0);
    int count = side ? 9 : 4;
    // Stepping back half the total span centres the row: nine ribs at 1.1 run from -4.4 to 4.4,
    // four at 0.6 from -0.9 to 0.9.
    row(m, vec3(0, -1.27f, 0) - step * (static_cast<float>(count - 1) * 0.5f), step, count, rib);
    m.use(kLogo);
    // At 4 cm over the panel's thickness the band stands 5 mm beyond the ribs and runs across them
    // unbroken.
    m.box({0, -2.0f, 0}, side ? vec3(size.x + 0.04f, 0.3f, size.z) : vec3(size.x, 0.3f, size.z + 0.04f));
}

} // namespace

void trailers(Catalogue& c) {
    ModelSource& flat = c.add("flatbed_trailer");
    flatbed(flat);
    landing_stand(flat);
    ModelSource& box = c.add("box_trailer");
    box.ground = -1.3f; // the box trailer's origin sits at its floor, above the ground
    box_body(box);
    cover(box, "cover_side", {0.05f, 2.5f, 9.9f});
    cover(box, "cover_back", {2.4f, 2.5f, 0.05f});
}

} // namespace modelgen
