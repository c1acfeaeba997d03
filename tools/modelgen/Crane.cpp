// The crane's superstructure in the pieces that move apart: the turntable with cabin,
// counterweight and winch; the boom's base and four telescoping sections; the head; the hook
// block; the outrigger beams and pads. Each node is authored in the coordinates of the prefab
// object that moves it and placed on the object that draws it (frames from the prefab).
#include <algorithm>
#include <cmath>

#include "Catalogue.h"
#include "Finishes.h"
#include "Shapes.h"

namespace modelgen {
namespace {

// Draws in the turntable's own coordinates, so the placement must still be identity when it is
// called. It leaves plastic as the finish in use, and the caller has to pick its own afterwards.
void cabin(MeshBuilder& m) {
    m.use(finish::paint);
    m.box({-0.72f, 1.3f, 0.55f}, {1.0f, 1.6f, 1.8f}, 0.08f);
    m.box({-0.72f, 2.13f, 0.55f}, {1.06f, 0.08f, 1.86f}, 0.03f);
    m.use(finish::glass);
    // The cabin's front face lies at z 0.55 + 0.9 = 1.45 and the pane spans 1.44 to 1.48, so it is
    // sunk 1 cm and stands 3 cm proud. Faces in the same plane would flicker against each other.
    m.box({-0.72f, 1.55f, 1.46f}, {0.86f, 0.78f, 0.04f}, 0.01f);
    m.box({-1.225f, 1.55f, 0.65f}, {0.04f, 0.7f, 1.2f}, 0.01f);
    m.box({-0.215f, 1.55f, 0.65f}, {0.04f, 0.7f, 1.2f}, 0.01f);
    m.use(finish::plastic);
    m.box({-0.72f, 1.94f, 1.5f}, {0.95f, 0.06f, 0.12f}, 0.02f);
}

void turntable(ModelSource& model) {
    MeshBuilder& m = model.node("turntable", frame({0, 0.25f, -0.45f}, {2.3f, 0.5f, 4.0f}));
    m.use(finish::paint);
    m.box({0, 0.25f, -0.45f}, {2.3f, 0.5f, 4.0f}, 0.06f);
    // The inner faces of the two cheeks are at x -0.03 and 0.73, a gap of 0.76 m about x 0.35,
    // which takes the 0.74 m wide boom_base with 1 cm to spare on each side.
    for (float x : {-0.1f, 0.8f}) m.box({x, 1.15f, -1.3f}, {0.14f, 1.5f, 0.9f}, 0.03f);
    m.box({0.35f, 0.72f, -0.2f}, {0.36f, 0.46f, 0.4f}, 0.03f);
    m.box({0, 0.95f, -2.36f}, {2.42f, 0.32f, 0.03f});
    cabin(m);
    m.use(finish::dark_steel);
    m.box({0, 0.95f, -1.95f}, {2.4f, 0.9f, 0.8f}, 0.1f);
    m.place(at({0, -0.15f, 0}));
    m.cylinder(1.05f, -0.15f, 0.15f, 24);
    // The turn about z lays the lathe's y axis along x, so the drum runs from x -0.45 to 1.15. The
    // placement outlives the change of finish, and the rope cylinder below relies on that.
    m.place(at({0.35f, 1.62f, -1.95f}, {0, 0, 90}));
    m.lathe({{0.0f, -0.8f}, {0.3f, -0.8f}, {0.3f, -0.7f}, {0.22f, -0.7f}, {0.22f, 0.7f}, {0.3f, 0.7f}, {0.3f, 0.8f}, {0.0f, 0.8f}}, 18);
    m.use(finish::steel);
    m.cylinder(0.24f, -0.68f, 0.68f, 18); // the rope wound on the drum
    m.use(finish::chrome);
    m.place(at({0.35f, 1.45f, -1.3f}, {0, 0, 90}));
    m.cylinder(0.1f, -0.55f, 0.55f, 12);
    m.place(mat4(1.0f));
}

/// A boom section's shell of `size` centred at `centre` along -z of its object, with a collar
/// and wear pads at its far end.
void section(ModelSource& model, const char* name, float centre, vec3 size) {
    // The boom points along -z, so the far end is the smaller z: for boom_base, -3.4 - 3.6 = -7.0.
    // Everything fitted to the tip is measured back from here.
    float end = centre - size.z * 0.5f;
    MeshBuilder& m = model.node(name, frame({0, 0, centre}, size));
    m.use(finish::paint);
    m.box({0, 0, centre}, size, std::min(size.x, size.y) * 0.12f);
    m.use(finish::dark_steel);
    // Half the collar's length is added to `end`, so it finishes flush with the tip, and it stands
    // 3 cm proud of the shell on all four sides.
    m.box({0, 0, end + 0.12f}, {size.x + 0.06f, size.y + 0.06f, 0.24f}, 0.03f);
    m.use(finish::plastic);
    for (float x : {-1.0f, 1.0f}) m.box({x * (size.x * 0.5f + 0.01f), 0, end + 0.4f}, {0.02f, size.y * 0.5f, 0.3f});
    m.use(finish::red);
    m.box({0, size.y * 0.5f + 0.003f, end + 0.6f}, {size.x * 0.7f, 0.006f, 0.12f});
}

void head(ModelSource& model) {
    MeshBuilder& m = model.node("boom_head", frame({0, -0.02f, -0.25f}, {0.46f, 0.74f, 0.62f}));
    m.use(finish::paint);
    for (float x : {-0.21f, 0.21f}) m.box({x, -0.02f, -0.25f}, {0.04f, 0.74f, 0.62f}, 0.02f);
    m.box({0, 0.33f, -0.1f}, {0.46f, 0.08f, 0.4f}, 0.02f);
    m.use(finish::dark_steel);
    m.place(at({0, -0.05f, -0.5f}, {0, 0, 90}));
    // The rims at radius 0.33 leave a groove at 0.3 for the rope. The half width of 0.18 clears
    // the cheeks, whose inner faces are at 0.19.
    m.lathe({{0.0f, -0.18f}, {0.33f, -0.18f}, {0.3f, -0.1f}, {0.3f, 0.1f}, {0.33f, 0.18f}, {0.0f, 0.18f}}, 20);
    m.place(at({0, 0.36f, -0.12f}, {0, 0, 90}));
    m.lathe({{0.0f, -0.12f}, {0.15f, -0.12f}, {0.13f, 0.0f}, {0.15f, 0.12f}, {0.0f, 0.12f}}, 14);
    m.use(finish::chrome);
    // The pin goes back to the big sheave's centre because the placement was moved to the small
    // one in between. At 0.25 it reaches 2 cm past the cheeks' outer faces.
    m.place(at({0, -0.05f, -0.5f}, {0, 0, 90}));
    m.cylinder(0.08f, -0.25f, 0.25f, 10);
    m.place(mat4(1.0f));
}

void hook_block(ModelSource& model) {
    MeshBuilder& m = model.node("hook_block", frame({0, 0.1f, 0}, {0.44f, 0.5f, 0.34f}));
    m.use(finish::paint);
    m.box({0, 0.1f, 0}, {0.42f, 0.5f, 0.32f}, 0.05f);
    m.use(finish::dark_steel);
    for (float x : {-0.23f, 0.23f}) m.box({x, 0.12f, 0}, {0.04f, 0.56f, 0.38f}, 0.015f);
    m.place(at({0, 0.2f, 0}, {0, 0, 90}));
    m.cylinder(0.18f, -0.2f, 0.2f, 16);
    m.use(finish::chrome);
    m.place(at({0, -0.3f, 0}));
    m.cylinder(0.05f, -0.3f, 0.15f, 10);
    m.place(mat4(1.0f));
    m.use(finish::red);
    vec3 prev{0, -0.45f, 0}; // the hook: down from the shank, round a half circle, up to the tip
    for (int i = 0; i <= 8; ++i) {
        // The angle runs from pi to two pi, the lower half of the circle: i = 0 gives (0, -0.5), i
        // = 4 the lowest point (0.1, -0.6) and i = 8 (0.2, -0.5), where the tip's rod starts.
        float a = 3.14159f * (1.0f + static_cast<float>(i) / 8.0f);
        vec3 p{0.1f + 0.1f * std::cos(a), -0.5f + 0.1f * std::sin(a), 0};
        rod(m, prev, p, 0.04f, 8);
        prev = p;
    }
    rod(m, prev, prev + vec3(0.0f, 0.1f, 0.0f), 0.03f, 8);
}

void outriggers(ModelSource& model) {
    // Multiplying x by the side mirrors the beam without a mirroring placement. Each beam runs
    // from its node's origin out to 1.9 m.
    for (float side : {1.0f, -1.0f}) {
        MeshBuilder& m = model.node(side > 0 ? "outrigger_beam_left" : "outrigger_beam_right",
                                    frame({side * 0.95f, 0, 0}, {1.9f, 0.28f, 0.26f}));
        m.use(finish::white);
        m.box({side * 0.95f, 0, 0}, {1.9f, 0.28f, 0.26f}, 0.03f);
        m.use(finish::red);
        // The bands are 5 mm thicker than the beam in y and z, so their faces stand 2.5 mm outside
        // the white ones.
        for (float x : {0.12f, 0.38f}) m.box({side * x, 0, 0}, {0.13f, 0.285f, 0.265f}, 0.03f);
        m.use(finish::paint);
        m.place(at({0, -0.25f, 0}));
        m.lathe({{0.0f, -0.35f}, {0.16f, -0.35f}, {0.16f, 0.3f}, {0.19f, 0.3f}, {0.19f, 0.38f}, {0.0f, 0.38f}}, 14);
        m.place(mat4(1.0f));
    }
    MeshBuilder& pad = model.node("outrigger_pad", frame({0, -0.79f, 0}, {0.64f, 0.08f, 0.64f}));
    pad.use(finish::dark_steel);
    pad.place(at({0, -0.79f, 0}));
    pad.lathe({{0.0f, -0.04f}, {0.32f, -0.04f}, {0.32f, 0.0f}, {0.28f, 0.04f}, {0.12f, 0.05f}, {0.1f, 0.12f}, {0.0f, 0.12f}}, 20);
    pad.place(mat4(1.0f));
    // Each bar crosses the whole pad, so four of them at 45 degree steps make eight ribs.
    for (int i = 0; i < 4; ++i) {
        pad.place(at({0, -0.75f, 0}, {0, 45.0f * static_cast<float>(i), 0}));
        pad.box({0, 0, 0}, {0.5f, 0.06f, 0.03f});
    }
    pad.place(mat4(1.0f));
}

} // namespace

void crane(Catalogue& c) {
    ModelSource& model = c.add("crane");
    turntable(model);
    // Every section is slimmer than the one before it, collar included: boom_1 with its collar is
    // 0.70 by 0.78, inside the 0.74 by 0.84 of boom_base. Keep that when changing a size, or a
    // collar will show through the section around it.
    section(model, "boom_base", -3.4f, {0.74f, 0.84f, 7.2f});
    section(model, "boom_1", -3.3f, {0.64f, 0.72f, 6.6f});
    section(model, "boom_2", -3.1f, {0.55f, 0.62f, 6.2f});
    section(model, "boom_3", -2.9f, {0.47f, 0.53f, 5.8f});
    section(model, "boom_4", -2.7f, {0.39f, 0.44f, 5.4f});
    head(model);
    hook_block(model);
    outriggers(model);
}

} // namespace modelgen
