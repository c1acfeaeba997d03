/*
 * Turns a scene's UI into boxes and checks them with gtest expectations. shown_pieces groups the
 * active objects into pieces and maps their canvas boxes to window pixels with y up; in_picture
 * projects the vehicle's meshes into the same pixels, so expect_laid_out can compare the two
 * directly. expect_texts_fit stands apart: it needs no window and works in canvas units from
 * estimated letter widths. Failures do not stop the test, so one run can report several misplaced
 * pieces.
 */
#include "game/crane/ScreenLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Text.h"

namespace screen_test {

namespace {

using engine::CanvasBox;
using engine::SceneObject;
using engine::vec2;

// The walk starts at `n` itself, so a node counts as under itself and a mesh on the vehicle's own
// node is included.
bool under(const engine::Node& n, const engine::Node& root) {
    for (const engine::Node* p = &n; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

const SceneObject* parent_of(const SceneObject& o) {
    const engine::Node* p = o.node().parent();
    return p ? &p->object() : nullptr;
}

bool has_button_below(const SceneObject& o) {
    for (const engine::Node* c : o.node().children())
        if (c->object().get_component<engine::Button>() || has_button_below(c->object())) return true;
    return false;
}

/// A drawing made of several images and texts, with nothing to press on it (a dial, a gauge, a
/// panel of read-outs): one piece, whose parts lie on each other.
bool drawing(const SceneObject& o) {
    // An object without a parent is never a drawing; otherwise a root with no button below it
    // would swallow its whole tree into one piece.
    return parent_of(o) && !o.get_component<engine::Button>() && !has_button_below(o);
}

bool whole_piece(const SceneObject& o) { return o.get_component<engine::Button>() || drawing(o); }

// Starts at the parent, so the top of a piece is not hidden by itself. In a panel holding a button
// and a dial, the panel is no whole piece, the button and the dial are one each, and the dial's
// needle is skipped.
bool in_piece(const SceneObject& o) {
    for (const SceneObject* p = parent_of(o); p; p = parent_of(*p))
        if (whole_piece(*p)) return true;
    return false;
}

/// A button or a drawing with all it shows; any other object with only its own image and text.
std::optional<CanvasBox> piece_box(const SceneObject& o) {
    return whole_piece(o) ? engine::canvas_bounds(o) : engine::own_canvas_bounds(o);
}

CanvasBox to_window(const CanvasBox& b, const engine::CanvasView& view, glm::ivec2 window) {
    // The view's y runs down, so the flip makes the lower canvas edge the smaller y again: in a
    // window 720 high, 720 becomes 0. Without it min and max would be swapped vertically.
    vec2 lo = view.to_window(b.min), hi = view.to_window(b.max); // y down
    return {{lo.x, window.y - lo.y}, {hi.x, window.y - hi.y}};
}

bool contains(const CanvasBox& outer, const CanvasBox& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

/// `backdrop` is a background of the group that `o` belongs to: drawn before it, beside it or
/// beside one of its parents, and wider and taller than it on every side.
bool backdrop_of(const Piece& backdrop, const Piece& o) {
    // The object id stands for the drawing order: the lower id is drawn first. Touching edges
    // still count as contained.
    if (backdrop.object->id() > o.object->id() || !contains(backdrop.box, o.box)) return false;
    // Climbs from `o` until an ancestor, or `o` itself, has the backdrop's parent, which makes the
    // two siblings. A backdrop with no parent matches at the latest when the climb reaches the
    // root.
    for (const SceneObject* p = o.object; p; p = parent_of(*p))
        if (parent_of(*p) == parent_of(*backdrop.object)) return true;
    return false;
}

bool inside(const CanvasBox& b, glm::ivec2 window) {
    // Half a pixel of slack keeps float rounding in the canvas mapping from failing a piece that
    // sits exactly on the edge.
    return b.min.x >= -0.5f && b.min.y >= -0.5f && b.max.x <= window.x + 0.5f && b.max.y <= window.y + 0.5f;
}

// A letter's advance in the UI font (DejaVu Sans), in font sizes (the font's ascent plus descent).
constexpr float kLower[26] = {0.526f, 0.545f, 0.472f, 0.545f, 0.529f, 0.302f, 0.545f, 0.544f, 0.239f,
                              0.239f, 0.497f, 0.239f, 0.837f, 0.544f, 0.526f, 0.545f, 0.545f, 0.353f,
                              0.448f, 0.337f, 0.544f, 0.508f, 0.703f, 0.508f, 0.508f, 0.451f};
constexpr float kUpper[26] = {0.588f, 0.589f, 0.600f, 0.661f, 0.543f, 0.494f, 0.666f, 0.646f, 0.253f,
                              0.253f, 0.563f, 0.479f, 0.741f, 0.643f, 0.676f, 0.518f, 0.676f, 0.597f,
                              0.545f, 0.525f, 0.629f, 0.588f, 0.849f, 0.589f, 0.525f, 0.589f};

float advance(unsigned char c) {
    if (c >= 'a' && c <= 'z') return kLower[c - 'a'];
    if (c >= 'A' && c <= 'Z') return kUpper[c - 'A'];
    if (c >= '0' && c <= '9') return 0.547f;
    if (c >= 0x80) return c >= 0xC0 ? 0.55f : 0.0f; // a letter beyond ASCII: its first byte counts
    return c == '+' ? 0.72f : 0.30f;                 // space and punctuation
}

float line_width(std::string_view line, float font_size) {
    float em = 0.0f;
    // The cast matters where char is signed: bytes from 0x80 up would be negative and miss their
    // branch in advance. "Ok" at size 20 is (0.676 + 0.497) * 20 = 23.46 wide.
    for (char c : line) em += advance(static_cast<unsigned char>(c));
    return em * font_size;
}

} // namespace

void expect_texts_fit(const engine::Scene& scene, const std::string& at) {
    for (const engine::Text* t : scene.components_of<engine::Text>()) {
        if (!t->active_and_enabled() || t->text.empty()) continue;
        int lines = 0;
        // `<=` lets a trailing newline count as one more, empty line: "A\n" gives two. On the last
        // line find returns npos, min cuts it to the text's size, and start then passes the end.
        for (std::size_t start = 0; start <= t->text.size(); ++lines) {
            const std::size_t end = std::min(t->text.find('\n', start), t->text.size());
            EXPECT_LE(line_width(std::string_view(t->text).substr(start, end - start), t->fontSize), t->size.x)
                << at << t->object().path() << " runs out of its box: " << t->text;
            start = end + 1;
        }
        EXPECT_LE(lines * t->fontSize, t->size.y + 0.5f) << at << t->object().path() << " has no room for its lines";
    }
}

std::vector<Piece> shown_pieces(const engine::Scene& scene, glm::ivec2 window) {
    std::vector<Piece> out;
    const engine::CanvasView view = engine::CanvasView::fit(window);
    for (const auto& o : scene.objects()) {
        if (!o->active() || in_piece(*o)) continue;
        // An object that yields no box, such as a group with no image or text of its own, adds no
        // piece.
        if (auto box = piece_box(*o)) out.push_back({o.get(), o->path(), to_window(*box, view, window)});
    }
    return out;
}

bool on_own_panel(const Piece& a, const Piece& b) {
    return under(a.object->node(), b.object->node()) || under(b.object->node(), a.object->node()) || backdrop_of(a, b) ||
           backdrop_of(b, a);
}

CanvasBox in_picture(const engine::Scene& scene, const SceneObject& vehicle, glm::ivec2 window) {
    const engine::Camera* camera = engine::Camera::current(scene);
    EXPECT_TRUE(camera) << "no camera shows the scene";
    // EXPECT_TRUE does not leave the function, so this return is what keeps a null camera from
    // being used below.
    if (!camera) return {};
    const engine::mat4 clip = camera->projection_matrix(float(window.x) / window.y) * camera->view_matrix();
    std::optional<CanvasBox> box;
    for (const engine::MeshRenderer* mesh : scene.components_of<engine::MeshRenderer>()) {
        if (!mesh->active_and_enabled() || !under(mesh->node(), vehicle.node())) continue;
        const engine::vec4 p = clip * engine::vec4(mesh->node().position(), 1.0f);
        // Maps -1..1 to 0..window, so 0 lands on x 640 in a window 1280 wide. Dividing by a w of
        // zero or less would mirror the point into view; the far-off value stretches the box out
        // of the window instead, and the vehicle check fails.
        const vec2 px = p.w > 0 ? (vec2(p) / p.w * 0.5f + 0.5f) * vec2(window) : vec2(-1e6f); // behind: out of view
        // The box starts as the first mesh's point, since a default box could pull in a corner
        // that no mesh has. It spans the mesh nodes' positions, not the extents of their geometry.
        if (!box) box = CanvasBox{px, px};
        box->add(px);
    }
    EXPECT_TRUE(box) << vehicle.path() << " shows no mesh";
    return box.value_or(CanvasBox{});
}

void expect_laid_out(const std::vector<Piece>& pieces, const std::optional<CanvasBox>& vehicle, glm::ivec2 window,
                     const std::string& at) {
    if (vehicle) {
        EXPECT_TRUE(inside(*vehicle, window)) << at << "the vehicle is out of the picture";
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const CanvasBox& b = pieces[i].box;
        EXPECT_TRUE(inside(b, window)) << at << pieces[i].path << " leaves the window";
        // The message may read `vehicle` because gtest evaluates it on failure alone, and this
        // check cannot fail without a vehicle.
        EXPECT_FALSE(vehicle && b.overlaps(*vehicle)) << at << pieces[i].path << " covers the vehicle, at x " << vehicle->min.x << ".."
            << vehicle->max.x << ", y " << vehicle->min.y << ".." << vehicle->max.y;
        // Starting at i + 1 tests each pair once, which is enough because on_own_panel tries both
        // orders.
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_FALSE(b.overlaps(pieces[j].box) && !on_own_panel(pieces[i], pieces[j]))
                << at << pieces[i].path << " overlaps " << pieces[j].path;
    }
}

std::string window_name(glm::ivec2 window) { return std::to_string(window.x) + "x" + std::to_string(window.y); }

} // namespace screen_test
