// The construction machines, whole models in metres whose moving parts are nodes placed at
// their pivots: the wheel loader's arm and bucket, the telescopic machine's boom, its extension
// and forks, the dump truck's bed.
#include "Catalogue.h"
#include "Finishes.h"
#include "Shapes.h"

namespace modelgen {
namespace {

/// A wheel of `radius` and `width` at `centre`, its axle along x.
void axle_wheel(MeshBuilder& m, vec3 centre, float radius, float width) {
    // The scale's x and z carry the diameter and its y the width, before the turn about z lays y
    // along x. A radius of 0.75 and a width of 0.55 give 1.5, 0.275, 1.5.
    m.place(frame(centre, {radius * 2.0f, width * 0.5f, radius * 2.0f}, {0, 0, 90}));
    wheel(m, false);
    m.place(mat4(1.0f));
}

/// An outline in the (z, y) plane extruded across x from -half to +half.
void side_prism(MeshBuilder& m, const std::vector<vec2>& outline, float half) {
    // The turn sends local z to -x, which makes no difference because the extrusion is symmetric.
    // The outline must be convex, as prism() requires.
    m.place(at({0, 0, 0}, {0, -90, 0})); // local x along z, local z along -x
    m.prism(outline, -half, half);
    m.place(mat4(1.0f));
}

// `centre` is the middle of the whole cab and the parts are fractions of `size`. With a centre at
// y 2.3 and a height of 1.6, the painted lower part spans 1.50 to 2.14 and the posts 2.06 to 3.02,
// overlapping it.
void cab(MeshBuilder& m, vec3 centre, vec3 size) {
    m.use(finish::paint);
    m.box(centre - vec3(0, size.y * 0.3f, 0), vec3(size.x, size.y * 0.4f, size.z), 0.05f);
    m.use(finish::dark_steel);
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            m.box(centre + vec3(x * size.x * 0.47f, size.y * 0.15f, z * size.z * 0.47f), {0.07f, size.y * 0.6f, 0.07f});
    m.use(finish::glass);
    // One solid box serves as all the windows. Its faces run through the middle of the posts, so
    // the posts stand 3.5 cm proud of the glass.
    m.box(centre + vec3(0, size.y * 0.15f, 0), vec3(size.x * 0.94f, size.y * 0.58f, size.z * 0.94f));
    m.use(finish::paint);
    m.box(centre + vec3(0, size.y * 0.48f, 0), vec3(size.x + 0.1f, 0.08f, size.z + 0.1f), 0.03f);
}

void wheel_loader(Catalogue& c) {
    ModelSource& model = c.add("wheel_loader");
    MeshBuilder& body = model.node("body");
    body.use(finish::paint);
    body.box({0, 1.2f, -1.2f}, {1.9f, 1.0f, 2.6f}, 0.12f); // engine hood
    body.box({0, 0.9f, 0.9f}, {1.3f, 0.6f, 1.6f}, 0.08f);   // front frame
    cab(body, {0, 2.3f, 0.1f}, {1.3f, 1.6f, 1.3f});
    body.use(finish::dark_steel);
    body.box({0, 1.2f, -2.55f}, {2.0f, 0.9f, 0.3f}, 0.08f); // counterweight
    // The centre height equals the radius, which rests the wheels on y = 0. Change both together.
    for (float z : {-1.3f, 1.4f})
        for (float x : {-1.0f, 1.0f}) axle_wheel(body, {x, 0.75f, z}, 0.75f, 0.55f);
    // The frame's origin is the pivot, the point where both lift rods start, while the shapes stay
    // in model coordinates. Moving the pivot means moving the rods' ends as well.
    MeshBuilder& arm = model.node("arm", frame({0, 1.5f, 1.2f}));
    arm.use(finish::paint);
    for (float x : {-0.55f, 0.55f}) rod(arm, {x, 1.5f, 1.2f}, {x, 1.0f, 3.6f}, 0.13f, 10);
    rod(arm, {-0.55f, 1.3f, 2.4f}, {0.55f, 1.3f, 2.4f}, 0.09f, 8);
    arm.use(finish::chrome);
    rod(arm, {0, 0.9f, 1.0f}, {0, 1.35f, 2.4f}, 0.06f, 8);
    // Pivots where the lift rods end, at y 1.0 and z 3.6. The nodes are written side by side, not
    // nested, so nothing in the file makes the bucket follow the arm.
    MeshBuilder& bucket = model.node("bucket", frame({0, 1.0f, 3.6f}));
    bucket.use(finish::dark_steel);
    side_prism(bucket, {{3.4f, 0.2f}, {4.3f, 0.2f}, {4.1f, 1.1f}, {3.5f, 1.4f}}, 1.25f);
    bucket.use(finish::steel);
    // The edge is as wide as the bucket, 2 * 1.25 m, and reaches 1 cm below its floor at y 0.2.
    bucket.box({0, 0.22f, 4.3f}, {2.5f, 0.06f, 0.1f});
}

void telehandler(Catalogue& c) {
    ModelSource& model = c.add("telehandler");
    MeshBuilder& body = model.node("body");
    body.use(finish::paint);
    body.box({0, 1.0f, 0}, {2.2f, 0.6f, 4.2f}, 0.1f);
    body.box({0.6f, 1.55f, -1.2f}, {0.9f, 0.6f, 1.6f}, 0.1f); // engine
    cab(body, {-0.6f, 2.0f, 0.2f}, {0.95f, 1.7f, 1.6f});
    for (float z : {-1.4f, 1.4f})
        for (float x : {-1.0f, 1.0f}) axle_wheel(body, {x, 0.62f, z}, 0.62f, 0.45f);
    // The pivot is the boom's back end: 0.4 - 2.0 = -1.6 along z.
    MeshBuilder& boom = model.node("boom", frame({0.25f, 1.6f, -1.6f}));
    boom.use(finish::paint);
    boom.box({0.25f, 1.6f, 0.4f}, {0.5f, 0.55f, 4.0f}, 0.06f);
    boom.use(finish::chrome);
    rod(boom, {0.25f, 1.0f, -0.2f}, {0.25f, 1.3f, 0.8f}, 0.07f, 8);
    // The origin is the boom's front end, z 2.4, but the box runs from 1.1 to 4.1, so 1.3 m of it
    // sits inside the boom. That overlap is how far it can slide out before a gap opens.
    MeshBuilder& extension = model.node("boom_extension", frame({0.25f, 1.6f, 2.4f}));
    extension.use(finish::paint);
    extension.box({0.25f, 1.6f, 2.6f}, {0.4f, 0.45f, 3.0f}, 0.05f);
    // Placed at the extension's front end, z 4.1. The tines lie 0.45 m to either side of the
    // boom's x of 0.25, not of the model's middle.
    MeshBuilder& forks = model.node("forks", frame({0.25f, 1.6f, 4.1f}));
    forks.use(finish::dark_steel);
    forks.box({0.25f, 1.4f, 4.2f}, {1.3f, 0.9f, 0.1f}, 0.02f);
    for (float x : {-0.2f, 0.7f}) forks.box({x, 0.98f, 4.75f}, {0.12f, 0.06f, 1.1f});
}

void dump_truck(Catalogue& c) {
    ModelSource& model = c.add("dump_truck");
    MeshBuilder& body = model.node("body");
    body.use(finish::dark_steel);
    for (float x : {-0.5f, 0.5f}) body.box({x, 1.0f, -0.5f}, {0.2f, 0.35f, 7.0f});
    body.use(finish::paint);
    body.box({0, 1.6f, 2.6f}, {2.4f, 1.0f, 1.6f}, 0.12f);
    cab(body, {0, 2.7f, 2.55f}, {2.3f, 1.3f, 1.5f});
    body.use(finish::chrome);
    body.box({0, 1.0f, 3.45f}, {2.45f, 0.35f, 0.25f}, 0.06f);
    for (float z : {2.5f, -1.4f, -2.8f})
        for (float x : {-1.0f, 1.0f}) axle_wheel(body, {x, 0.55f, z}, 0.55f, 0.45f);
    // The hinge is 10 cm behind the floor's back edge at z -3.7 and just below the floor, so the
    // front end rises when the bed turns about x.
    MeshBuilder& bed = model.node("bed", frame({0, 1.25f, -3.8f})); // hinged at its back end
    bed.use(finish::yellow);
    bed.box({0, 1.35f, -1.0f}, {2.5f, 0.12f, 5.4f}, 0.03f);
    for (float x : {-1.2f, 1.2f}) bed.box({x, 1.95f, -1.0f}, {0.1f, 1.1f, 5.4f}, 0.03f);
    bed.box({0, 2.05f, 1.65f}, {2.5f, 1.3f, 0.12f}, 0.03f);
    bed.box({0, 2.7f, 2.2f}, {2.5f, 0.08f, 1.2f}, 0.02f); // cab shield
    bed.use(finish::dark_steel);
    // Six steps of 0.9 from z -3.2 end at 1.3, within the bed's -3.7 to 1.7. A longer bed needs a
    // new count.
    row(bed, {-1.27f, 1.6f, -3.2f}, {0, 0, 0.9f}, 6, {0.06f, 0.9f, 0.1f});
    row(bed, {1.27f, 1.6f, -3.2f}, {0, 0, 0.9f}, 6, {0.06f, 0.9f, 0.1f});
}

} // namespace

// Each call adds a separate model with its own origin, so node names such as "body" can repeat
// between them.
void machines(Catalogue& c) {
    wheel_loader(c);
    telehandler(c);
    dump_truck(c);
}

} // namespace modelgen
