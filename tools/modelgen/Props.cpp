// The yard's props and cargo. Those that replace a scene's primitives are nodes placed on the
// object that drew the primitive (a container on its box, a cone on its lower cylinder); the
// rest (trees, buildings, fences, the fuel station) are whole models in metres.
#include <cmath>

#include "Catalogue.h"
#include "Finishes.h"
#include "Shapes.h"

namespace modelgen {
namespace {

/// A 20-foot container about `c` (2.4 x 2.6 x 6 m, doors at +z).
void container_body(MeshBuilder& m, vec3 c) {
    m.use(finish::paint);
    m.box(c, {2.3f, 2.5f, 5.9f});
    // The ribs run from z -2.76 to 2.76 and straddle the wall face at x 1.15, standing out to
    // 1.20. Where fine() is false the loop ends before the first one, leaving flat walls.
    for (int i = 0; i < 24 && m.fine(); ++i) // corrugations
        for (float x : {-1.17f, 1.17f}) m.box(c + vec3(x, 0, -2.76f + 0.24f * static_cast<float>(i)), {0.06f, 2.36f, 0.12f}, 0.02f);
    if (m.fine()) row(m, c + vec3(0, 1.27f, -2.75f), {0, 0, 0.5f}, 12, {2.0f, 0.04f, 0.25f}, 0.01f); // roof ribs
    m.use(finish::dark_steel);
    // The posts and rails overlap the body's edges and hide where its faces meet.
    for (float x : {-1.15f, 1.15f})
        for (float z : {-2.95f, 2.95f}) m.box(c + vec3(x, 0, z), {0.12f, 2.6f, 0.12f}); // corner posts
    for (float y : {-1.25f, 1.25f})
        for (float x : {-1.15f, 1.15f}) m.box(c + vec3(x, y, 0), {0.12f, 0.12f, 6.0f});
    m.use(finish::steel);
    for (float x : {-0.8f, -0.35f, 0.35f, 0.8f}) rod(m, c + vec3(x, -1.2f, 3.0f), c + vec3(x, 1.2f, 3.0f), 0.025f, 6); // door bars
}

// The body is authored about its centre, so the ground lies half of the 2.6 m height below. The
// frame repeats the box's scale to cancel it; without that the metres below would be stretched
// again when drawn.
void container(Catalogue& c) {
    ModelSource& model = c.add("container");
    model.ground = -1.3f; // its origin is its centre: drawn on a box primitive of its size
    container_body(model.node("container", frame({0, 0, 0}, {2.4f, 2.6f, 6.0f})), vec3(0.0f));
}

// Lifting the same body by half its height brings the corner posts down to y 0, which is the
// default ground, so none is set here.
void yard_container(Catalogue& c) {
    container_body(c.add("yard_container").node("yard_container"), {0, 1.3f, 0}); // standing on its origin
}

// The identity frame leaves the object's scale in effect, which stretches this unit crate to the
// size wanted. The ground is therefore given in unit space too: -0.5 is the underside.
void crate(Catalogue& c) {
    ModelSource& model = c.add("crate");
    model.ground = -0.5f;
    MeshBuilder& m = model.node("crate"); // in the box primitive's unit size: one model for every crate
    m.use(finish::paint);
    m.box({0, 0, 0}, {0.94f, 0.94f, 0.94f});
    // Each of the four sign pairs gives one beam along z, y and x, twelve edges in all. They reach
    // 0.51, standing out from the panels at 0.47.
    for (float a : {-0.46f, 0.46f})
        for (float b : {-0.46f, 0.46f}) {
            m.box({a, b, 0}, {0.1f, 0.1f, 1.0f}, 0.01f);
            m.box({a, 0, b}, {0.1f, 1.0f, 0.1f}, 0.01f);
            m.box({0, a, b}, {1.0f, 0.1f, 0.1f}, 0.01f);
        }
    m.use(finish::wood);
    for (float s : {-1.0f, 1.0f}) {
        // A brace 1.2 long at 45 degrees ends about 0.42 from the middle each way, just inside the
        // beams that begin at 0.41. The x faces need the turn about x instead of z.
        m.place(at({0, 0, s * 0.48f}, {0, 0, 45}));
        m.box({0, 0, 0}, {1.2f, 0.08f, 0.03f});
        m.place(at({s * 0.48f, 0, 0}, {45, 0, 0}));
        m.box({0, 0, 0}, {0.03f, 0.08f, 1.2f});
    }
    // A placement stays on the builder until replaced, so it is put back to the identity for
    // whatever is added next.
    m.place(mat4(1.0f));
}

void cone(Catalogue& c) {
    // The frame belongs to the object that draws the cone and is not the cone's own size: all
    // shapes below are in metres from the ground at y 0.
    MeshBuilder& m = c.add("cone").node("cone", frame({0, 0.2f, 0}, {0.34f, 0.3f, 0.34f}));
    m.use(finish::plastic);
    m.box({0, 0.02f, 0}, {0.46f, 0.04f, 0.46f}, 0.04f);
    m.use(finish::paint);
    // Profiles are (radius, height) from bottom to top, and starting and ending at radius 0 closes
    // the solid. The white band below fills the gap between these two pieces, so its radii 0.15
    // and 0.115 and its heights 0.3 and 0.42 must match theirs.
    m.lathe({{0.0f, 0.04f}, {0.19f, 0.04f}, {0.15f, 0.3f}, {0.0f, 0.3f}}, 16);
    m.lathe({{0.0f, 0.42f}, {0.115f, 0.42f}, {0.05f, 0.72f}, {0.0f, 0.72f}}, 16);
    m.use(finish::white);
    m.lathe({{0.0f, 0.3f}, {0.15f, 0.3f}, {0.115f, 0.42f}, {0.0f, 0.42f}}, 16);
}

void barrier(Catalogue& c) {
    MeshBuilder& m = c.add("barrier").node("barrier", frame({0, 0.6f, 0}, {3.0f, 0.5f, 0.2f}));
    m.use(finish::paint);
    // The beam repeats the frame's centre and size, so it fills the object's box exactly, while
    // the feet reach outside it.
    m.box({0, 0.6f, 0}, {3.0f, 0.5f, 0.2f}, 0.05f);
    m.use(finish::dark_steel);
    for (float x : {-1.2f, 1.2f}) {
        m.box({x, 0.05f, 0}, {0.14f, 0.1f, 0.8f}, 0.03f);
        // The upright ends at 0.65, inside the beam that starts at 0.35, so no gap shows at the
        // joint.
        m.box({x, 0.35f, 0}, {0.1f, 0.6f, 0.1f}, 0.02f);
        rod(m, {x, 0.1f, 0.35f}, {x, 0.5f, 0.06f}, 0.03f, 6);
        rod(m, {x, 0.1f, -0.35f}, {x, 0.5f, -0.06f}, 0.03f, 6);
    }
}

void lamp_post(Catalogue& c) {
    // A centre and y scale of 2.5 fit a cylinder running from -1 to 1: it then spans 0 to 5 m, as
    // the profile below does.
    MeshBuilder& m = c.add("lamp_post").node("lamp_post", frame({0, 2.5f, 0}, {0.18f, 2.5f, 0.18f}));
    m.use(finish::concrete);
    m.box({0, 0.15f, 0}, {0.5f, 0.3f, 0.5f}, 0.04f);
    m.use(finish::steel);
    m.lathe({{0.0f, 0.3f}, {0.12f, 0.3f}, {0.1f, 0.5f}, {0.07f, 4.9f}, {0.0f, 5.0f}}, 12);
    // The arm ends at z 1.2, past the near end of the lamp head at 1.04, so the two overlap.
    rod(m, {0, 4.9f, 0.02f}, {0, 4.98f, 1.2f}, 0.05f, 8);
    m.box({0, 4.88f, 1.4f}, {0.52f, 0.1f, 0.72f}, 0.04f);
}

void tank(Catalogue& c) {
    ModelSource& model = c.add("tank");
    model.ground = -1.0f;
    MeshBuilder& m = model.node("tank"); // in the cylinder primitive's unit size
    m.use(finish::paint);
    m.lathe({{0.0f, -1.0f}, {0.5f, -1.0f}, {0.5f, 0.9f}, {0.42f, 0.98f}, {0.0f, 1.02f}}, 24);
    m.use(finish::steel);
    // The bands are 0.005 wider than the shell; at the same radius their surfaces would coincide
    // and flicker.
    for (float y : {-0.5f, 0.0f, 0.5f}) m.cylinder(0.505f, y - 0.01f, y + 0.01f, 24);
    for (float x : {-0.05f, 0.05f}) m.box({x, 0, 0.52f}, {0.01f, 1.9f, 0.01f});
    // Sixteen rungs at a pitch of 0.12 climb from -0.9 to 0.9, within the rails that end at 0.95.
    row(m, {0, -0.9f, 0.52f}, {0, 0.12f, 0}, 16, {0.1f, 0.008f, 0.01f});
}

void tree(Catalogue& c) {
    ModelSource& model = c.add("tree");
    MeshBuilder& m = model.node("tree");
    m.use(finish::bark);
    m.lathe({{0.0f, 0.0f}, {0.22f, 0.0f}, {0.14f, 0.6f}, {0.08f, 4.5f}, {0.0f, 4.6f}}, 8);
    m.use(finish::leaves);
    for (int i = 0; i < 4; ++i) { // stacked cones, each a little turned, as a spruce
        // Bases rise by 0.95 while each cone is 1.6 high, so neighbours overlap by 0.65. The
        // radius falls from 1.6 to 0.61 at the fourth; many more steps would make it negative.
        float y = 1.3f + 0.95f * static_cast<float>(i), r = 1.6f - 0.33f * static_cast<float>(i);
        // Nine sides are 40 degrees apart, so turns of 17 degrees keep the edges of the cones from
        // lining up.
        m.place(at({0, y, 0}, {0, 17.0f * static_cast<float>(i), 0}));
        m.lathe({{0.0f, 0.0f}, {r, 0.0f}, {r * 0.85f, 0.15f}, {0.0f, 1.6f}}, 9);
    }
    m.place(mat4(1.0f));
}

void building(Catalogue& c) {
    MeshBuilder& m = c.add("building").node("building");
    m.use(finish::brick);
    m.box({0, 2.5f, 0}, {12.0f, 5.0f, 8.0f}, 0.05f);
    m.use(finish::concrete);
    m.box({0, 0.15f, 0}, {12.3f, 0.3f, 8.3f});
    m.use(finish::roofing);
    // The triangle lies in x and y and is drawn out along z, overhanging the walls by 0.3 m on
    // every side.
    m.prism({{-6.3f, 5.0f}, {6.3f, 5.0f}, {0.0f, 6.6f}}, -4.3f, 4.3f);
    m.use(finish::glass);
    // The panes are centred 2 cm outside the wall, so the back is buried in it and the front
    // stands clear.
    row(m, {-4.5f, 3.4f, 4.02f}, {1.8f, 0, 0}, 6, {1.1f, 1.1f, 0.05f});
    row(m, {-4.5f, 3.4f, -4.02f}, {1.8f, 0, 0}, 6, {1.1f, 1.1f, 0.05f});
    m.use(finish::steel);
    m.box({3.5f, 1.7f, 4.03f}, {3.2f, 3.4f, 0.06f});
    row(m, {3.5f, 0.3f, 4.07f}, {0, 0.25f, 0}, 13, {3.2f, 0.03f, 0.03f});
    m.use(finish::white);
    m.box({-3.0f, 1.1f, 4.03f}, {1.0f, 2.2f, 0.06f});
}

void fence(Catalogue& c) {
    MeshBuilder& m = c.add("fence").node("fence"); // 4 m of mesh fence along x, posts at both ends
    m.use(finish::steel);
    for (float x : {-2.0f, 2.0f}) rod(m, {x, 0, 0}, {x, 2.0f, 0}, 0.04f, 8);
    rod(m, {-2.0f, 1.95f, 0}, {2.0f, 1.95f, 0}, 0.025f, 6);
    rod(m, {-2.0f, 0.1f, 0}, {2.0f, 0.1f, 0}, 0.02f, 6);
    // Twenty wires at 0.2 m run from x -1.9 to 1.9, leaving half a pitch beside each post.
    for (int i = 0; i < 20; ++i) {
        float x = -1.9f + 0.2f * static_cast<float>(i);
        m.box({x, 1.02f, 0}, {0.012f, 1.84f, 0.012f});
    }
    row(m, {0, 0.3f, 0}, {0, 0.3f, 0}, 6, {4.0f, 0.012f, 0.012f});
    m.use(finish::concrete);
    for (float x : {-2.0f, 2.0f}) m.box({x, 0.05f, 0}, {0.3f, 0.1f, 0.3f}, 0.02f);
}

void fuel_station(Catalogue& c) {
    MeshBuilder& m = c.add("fuel_station").node("fuel_station");
    m.use(finish::concrete);
    m.box({0, 0.1f, 0}, {10.0f, 0.2f, 6.0f}, 0.05f);
    m.box({0, 0.35f, 0}, {4.0f, 0.3f, 1.2f}, 0.05f); // the pump island
    m.use(finish::white);
    m.box({0, 5.6f, 0}, {10.5f, 0.7f, 6.5f}, 0.1f); // canopy
    m.use(finish::red);
    m.box({0, 5.6f, 3.26f}, {10.5f, 0.4f, 0.02f});
    m.box({0, 5.6f, -3.26f}, {10.5f, 0.4f, 0.02f});
    m.use(finish::steel);
    // The pillars rise from the slab's top at 0.2 to 5.4, ending inside the canopy, whose
    // underside is at 5.25.
    for (float x : {-4.5f, 4.5f}) m.box({x, 2.8f, 0}, {0.35f, 5.2f, 0.35f}, 0.05f);
    for (float x : {-1.2f, 1.2f}) {
        // The finish applies to whatever follows, so it must be chosen again for each pump.
        m.use(finish::red);
        m.box({x, 1.25f, 0}, {0.8f, 1.5f, 0.5f}, 0.06f);
        m.use(finish::glass);
        m.box({x, 1.6f, 0.26f}, {0.5f, 0.35f, 0.02f});
        m.use(finish::plastic);
        rod(m, {x + 0.4f, 1.3f, 0.1f}, {x + 0.55f, 0.9f, 0.3f}, 0.025f, 6);
    }
    m.use(finish::lamp_glow);
    // The lamps' upper faces meet the canopy's underside at 5.25, so they hang just below it.
    row(m, {-3.0f, 5.24f, -1.5f}, {3.0f, 0, 0}, 3, {1.2f, 0.02f, 0.3f});
    row(m, {-3.0f, 5.24f, 1.5f}, {3.0f, 0, 0}, 3, {1.2f, 0.02f, 0.3f});
}

void cargo(Catalogue& c) {
    ModelSource& model = c.add("cargo");
    MeshBuilder& pipes = model.node("pipes"); // a bundle of pipes strapped on timber
    pipes.use(finish::wood);
    for (float z : {-1.2f, 1.2f}) pipes.box({0, 0.06f, z}, {1.2f, 0.12f, 0.15f});
    pipes.use(finish::steel);
    for (int i = 0; i < 5; ++i) rod(pipes, {-0.44f + 0.22f * static_cast<float>(i), 0.23f, -1.8f}, {-0.44f + 0.22f * static_cast<float>(i), 0.23f, 1.8f}, 0.1f, 12);
    // The upper layer is shifted by half the 0.22 pitch to lie in the hollows. Centres of touching
    // layers are about 0.22 apart, more than two radii, so the pipes do not cut into each other.
    for (int i = 0; i < 4; ++i) rod(pipes, {-0.33f + 0.22f * static_cast<float>(i), 0.42f, -1.8f}, {-0.33f + 0.22f * static_cast<float>(i), 0.42f, 1.8f}, 0.1f, 12);
    // Block and frame are both at x 2.5, so relative to its object the block is centred on x 0;
    // move one and the other must follow.
    MeshBuilder& block = model.node("concrete_block", frame({2.5f, 0, 0}));
    block.use(finish::concrete);
    block.box({2.5f, 0.4f, 0}, {1.6f, 0.8f, 0.8f}, 0.06f);
    block.use(finish::steel);
    for (float x : {2.0f, 3.0f}) rod(block, {x - 0.1f, 0.8f, 0}, {x + 0.1f, 0.8f, 0}, 0.03f, 6);
}

} // namespace

void props(Catalogue& c) {
    container(c);
    yard_container(c);
    crate(c);
    cone(c);
    barrier(c);
    lamp_post(c);
    tank(c);
    tree(c);
    building(c);
    fence(c);
    fuel_station(c);
    cargo(c);
}

} // namespace modelgen
