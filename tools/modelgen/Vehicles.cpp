// The truck tractor, the crane carrier and their wheels. Each body is one node drawn by the
// prefab's main body object (the truck's and the carrier's "Cab", whose material is the paint);
// the frames below are those objects' positions and scales in the prefabs.
#include "Catalogue.h"
#include "Finishes.h"
#include "Shapes.h"

namespace modelgen {
namespace {

// The surround is 8 cm larger than the windscreen and set 1 cm back, so it shows as a 4 cm border.
// Side panes are mirrored about x 0 and begin 0.25 m behind the windscreen's centre: for the
// truck, z 3.265 gives a pane from 3.015 back to 2.115.
void cab_glass(MeshBuilder& m, vec3 windscreen, vec3 size, float side_x, vec3 side_size) {
    m.use(finish::plastic);
    m.box(windscreen - vec3(0, 0, 0.01f), size + vec3(0.08f, 0.08f, 0.0f), 0.02f);
    m.use(finish::glass);
    m.box(windscreen, size, 0.01f);
    m.box(vec3(-side_x, windscreen.y, windscreen.z - side_size.z * 0.5f - 0.25f), side_size, 0.01f);
    m.box(vec3(side_x, windscreen.y, windscreen.z - side_size.z * 0.5f - 0.25f), side_size, 0.01f);
}

// `side` is -1 or 1, the direction pointing away from the cab. The arm starts 0.25 m back towards
// the cab: for a head at x -1.42 that is -1.17, inside the cab wall at -1.225.
void mirror(MeshBuilder& m, vec3 head, float side) {
    m.use(finish::chrome);
    rod(m, head + vec3(-side * 0.25f, -0.1f, -0.1f), head + vec3(0, -0.1f, 0), 0.02f, 6);
    m.use(finish::plastic);
    m.box(head, vec3(0.08f, 0.45f, 0.18f), 0.03f);
}

// The profile is turned about y, so the 90 degree turn about x lays the tank along z. Until the
// placement is reset, heights given to the builder are positions along the tank. The 5 cm bevels
// need a length above 0.1, or the profile would fold over itself.
void tank(MeshBuilder& m, vec3 centre, float radius, float length) {
    m.use(finish::aluminium);
    m.place(at(centre, vec3(90, 0, 0)));
    m.lathe({{0.0f, -length * 0.5f}, {radius * 0.8f, -length * 0.5f}, {radius, -length * 0.5f + 0.05f},
             {radius, length * 0.5f - 0.05f}, {radius * 0.8f, length * 0.5f}, {0.0f, length * 0.5f}},
            18);
    m.use(finish::plastic);
    // Straps sit at 0.3 of the length either side of the middle, 0.39 m for a length of 1.3, and
    // 1.5 cm proud of the shell.
    for (float z : {-0.3f, 0.3f}) m.cylinder(radius + 0.015f, z * length - 0.03f, z * length + 0.03f, 18);
    m.place(mat4(1.0f));
}

void stack(MeshBuilder& m, vec3 foot, float height) {
    m.use(finish::chrome);
    m.place(at(foot));
    // The profile ends at radius 0.07 and not on the axis, so the pipe's mouth stays open.
    m.lathe({{0.0f, 0.0f}, {0.085f, 0.0f}, {0.085f, height}, {0.1f, height + 0.02f}, {0.1f, height + 0.06f}, {0.07f, height + 0.06f}}, 12);
    m.use(finish::steel);
    m.cylinder(0.1f, height * 0.3f, height * 0.55f, 12);
    m.place(mat4(1.0f));
}

void truck_cab(MeshBuilder& m) {
    m.use(finish::paint);
    // This box repeats the node's frame, so it fills the object's own box; the other parts are
    // built around it.
    m.box({0, 2.2f, 2.2f}, {2.45f, 1.95f, 2.1f}, 0.14f);
    m.box({0, 3.42f, 1.95f}, {2.3f, 0.5f, 1.6f}, 0.2f);
    m.box({0, 1.55f, 3.0f}, {2.4f, 0.7f, 0.5f}, 0.1f); // nose under the windscreen
    cab_glass(m, {0, 2.62f, 3.265f}, {2.05f, 0.85f, 0.04f}, 1.235f, {0.04f, 0.66f, 0.9f});
    m.use(finish::plastic);
    m.box({0, 3.22f, 3.3f}, {2.3f, 0.08f, 0.3f}, 0.02f);
    m.box({0, 3.74f, 2.35f}, {1.4f, 0.08f, 0.16f}, 0.02f);
    m.use(finish::lens_amber);
    // Six lamps at 0.22 apart are centred on the cab, from x -0.55 to 0.55.
    row(m, {-0.55f, 3.8f, 2.42f}, {0.22f, 0, 0}, 6, {0.1f, 0.06f, 0.04f});
    mirror(m, {-1.42f, 2.7f, 3.0f}, -1.0f);
    mirror(m, {1.42f, 2.7f, 3.0f}, 1.0f);
    m.use(finish::chrome);
    m.box({0, 1.62f, 3.27f}, {1.5f, 0.72f, 0.06f}, 0.03f);
    m.box({0, 2.05f, 3.3f}, {0.5f, 0.1f, 0.03f}, 0.01f);
    m.box({0, 0.95f, 3.35f}, {2.5f, 0.4f, 0.35f}, 0.08f);
    for (float x : {-0.85f, 0.85f}) m.box({x, 1.3f, 3.27f}, {0.5f, 0.28f, 0.05f}, 0.02f); // headlamp bezels
    m.use(finish::dark_steel);
    // The slats climb from 1.37 to 1.87, within the chrome plate, and stand 1 cm in front of its
    // face at z 3.30.
    row(m, {0, 1.37f, 3.3f}, {0, 0.1f, 0}, 6, {1.38f, 0.045f, 0.02f});
}

void truck_frame(MeshBuilder& m) {
    m.use(finish::dark_steel);
    for (float x : {-0.45f, 0.45f}) m.box({x, 1.0f, -0.3f}, {0.14f, 0.3f, 6.4f});
    row(m, {0, 1.0f, -3.0f}, {0, 0, 1.35f}, 5, {0.8f, 0.2f, 0.1f});
    m.box({0, 1.0f, -3.52f}, {2.3f, 0.18f, 0.1f}, 0.02f);
    // The builder makes cylinders about the y axis through the origin, so the plate needs a
    // placement to reach z -1.9.
    m.place(at({0, 1.21f, -1.9f}));
    m.cylinder(0.65f, -0.06f, 0.06f, 20);
    m.place(mat4(1.0f));
    m.box({0, 1.28f, -2.3f}, {0.32f, 0.06f, 0.6f});
    m.use(finish::plastic);
    for (float s : {-1.0f, 1.0f}) {
        m.box({s * 1.0f, 1.16f, 2.0f}, {0.48f, 0.08f, 1.25f}, 0.03f);
        m.box({s * 0.95f, 1.22f, -2.1f}, {0.72f, 0.06f, 2.9f}, 0.02f);
        m.box({s * 0.95f, 0.78f, -3.5f}, {0.62f, 0.52f, 0.03f});
        // Steel is for the step alone; plastic is chosen again because the second pass starts with
        // the plastic parts.
        m.use(finish::steel);
        m.box({s * 1.12f, 0.82f, 1.25f}, {0.34f, 0.06f, 0.5f}, 0.01f);
        m.use(finish::plastic);
    }
}

void truck_tractor(Catalogue& c) {
    ModelSource& model = c.add("truck_tractor");
    // Cab, frame, tanks and stacks all go into this single node, so they are drawn by one object
    // and move together.
    MeshBuilder& cab = model.node("cab", frame({0, 2.2f, 2.2f}, {2.45f, 1.95f, 2.1f}));
    truck_cab(cab);
    truck_frame(cab);
    for (float s : {-1.0f, 1.0f}) {
        tank(cab, {s * 0.95f, 0.82f, 0.3f}, 0.3f, 1.3f);
        stack(cab, {s * 1.1f, 1.35f, 0.95f}, 2.35f);
    }
}

void carrier_cab(MeshBuilder& m) {
    m.use(finish::paint);
    // The cab is off centre, spanning x -1.275 to 0.175, and matches the node's frame.
    m.box({-0.55f, 2.05f, 4.55f}, {1.45f, 1.7f, 1.9f}, 0.1f);
    m.box({0.72f, 1.8f, 4.6f}, {1.05f, 0.55f, 1.8f}, 0.06f);
    m.box({0, 1.1f, 2.9f}, {2.6f, 0.42f, 0.6f}, 0.04f);
    m.box({0, 1.1f, -5.0f}, {2.6f, 0.42f, 0.6f}, 0.04f);
    m.box({0, 2.0f, -4.25f}, {2.3f, 0.8f, 1.5f}, 0.1f);
    m.box({0, 1.5f, -0.8f}, {2.55f, 0.2f, 8.4f}, 0.03f);
    // The helper mirrors side panes about x 0, which cannot fit this off-centre cab. They are
    // therefore passed with zero size, and the two real panes follow, one at each side face.
    cab_glass(m, {-0.55f, 2.35f, 5.51f}, {1.25f, 0.8f, 0.04f}, 0.0f, {0.0f, 0.0f, 0.0f});
    m.use(finish::glass);
    m.box({-1.282f, 2.35f, 4.6f}, {0.04f, 0.72f, 1.25f}, 0.01f);
    m.box({0.177f, 2.35f, 4.6f}, {0.04f, 0.72f, 1.25f}, 0.01f);
    m.use(finish::plastic);
    m.box({-0.55f, 2.94f, 4.5f}, {1.5f, 0.08f, 2.0f}, 0.02f);
    m.box({0, 1.3f, 5.53f}, {2.5f, 0.7f, 0.06f}, 0.02f);
    // Five louvres on each side stand out from the rear housing, whose faces are at x 1.15.
    for (float x : {-1.16f, 1.16f}) row(m, {x, 1.8f, -4.25f}, {0, 0.1f, 0}, 5, {0.04f, 0.05f, 1.1f});
    mirror(m, {-1.45f, 2.5f, 5.2f}, -1.0f);
}

void carrier_frame(MeshBuilder& m) {
    m.use(finish::dark_steel);
    for (float x : {-0.5f, 0.5f}) m.box({x, 1.2f, -0.4f}, {0.2f, 0.45f, 10.6f});
    for (float x : {-1.29f, 1.29f}) m.box({x, 1.45f, -0.8f}, {0.04f, 0.3f, 8.4f});
    m.box({0, 0.95f, -5.42f}, {2.4f, 0.2f, 0.1f}, 0.02f);
    // The ring's lower face at 1.60 rests on the top of the carrier's deck.
    m.place(at({0, 1.64f, -1.0f}));
    m.cylinder(1.05f, -0.04f, 0.04f, 24);
    m.place(mat4(1.0f));
    m.use(finish::steel);
    m.box({0, 0.95f, 5.6f}, {2.55f, 0.35f, 0.3f}, 0.06f);
    for (float x : {-1.2f, 1.2f}) m.box({x, 0.9f, 4.4f}, {0.25f, 0.06f, 0.6f}, 0.01f);
    m.use(finish::plastic);
    // Two sides by two axle groups give four mudguards, each 3.05 m long.
    for (float x : {-1.04f, 1.04f})
        for (float z : {2.9f, -3.4f}) m.box({x, 1.38f, z}, {0.6f, 0.08f, 3.05f}, 0.02f);
    m.box({-1.1f, 1.0f, 0.3f}, {0.5f, 0.55f, 1.4f}, 0.04f);
    m.use(finish::aluminium);
    m.box({1.1f, 1.0f, 0.3f}, {0.5f, 0.55f, 1.4f}, 0.08f);
}

void crane_carrier(Catalogue& c) {
    ModelSource& model = c.add("crane_carrier");
    MeshBuilder& cab = model.node("cab", frame({-0.55f, 2.05f, 4.55f}, {1.45f, 1.7f, 1.9f}));
    carrier_cab(cab);
    carrier_frame(cab);
    // The foot at 2.3 is 0.1 m below the housing's top, so the stack appears to come out of it.
    stack(cab, {0.9f, 2.3f, -3.7f}, 1.3f);
}

// Both nodes keep the identity frame and the cylinder primitive's unit size, so the object's scale
// sets the wheel's radius and width. The NaN makes the bake skip its ground test, and only
// triangles can then block a ray.
void wheels(Catalogue& c) {
    ModelSource& model = c.add("wheel");
    model.ground = std::numeric_limits<float>::quiet_NaN(); // it turns: no ground to darken it
    wheel(model.node("single"), false);
    wheel(model.node("dual"), true);
}

} // namespace

void vehicles(Catalogue& c) {
    truck_tractor(c);
    crane_carrier(c);
    wheels(c);
}

} // namespace modelgen
