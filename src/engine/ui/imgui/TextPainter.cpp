/*
 * Lays out text in window pixels as if its box were upright, adds the glyphs to the draw list,
 * then turns the new vertices about the box's top-left corner. Both painters note the vertex count
 * before adding text, so that only their own vertices turn. An input field first draws its box
 * with a ShapePen, which turns through the frame itself, then its text and caret inside a clip
 * rectangle.
 */
#include "engine/ui/imgui/TextPainter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/ui/InputField.h"
#include "engine/ui/imgui/ShapePen.h"
#include "engine/ui/imgui/UiFonts.h"

namespace engine {
namespace {

constexpr float kFieldPadding = 10.0f;      // canvas units between the box and the text
constexpr float kFieldCornerRadius = 6.0f;  // canvas units
constexpr float kFieldOutline = 2.0f;       // window pixels per canvas unit

ImU32 im_color(Color32 c) { return IM_COL32(c.r, c.g, c.b, c.a); }
float length(ImVec2 a) { return std::hypot(a.x, a.y); }

float line_width(ImFont* font, float pixels, std::string_view line) {
    return font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, line.data(), line.data() + line.size()).x;
}

// Turns the vertices added since `first` about `pivot` by `angle` radians (window pixels).
void turn_vertices(ImDrawList& list, int first, ImVec2 pivot, float angle) {
    // Upright boxes, the common case, skip the pass over the vertices.
    if (std::fabs(angle) < 1e-4f) return;
    float c = std::cos(angle), s = std::sin(angle);
    // An index rather than a pointer marks the start, because the vertex buffer may move as it
    // grows.
    for (int i = first; i < list.VtxBuffer.Size; ++i) {
        ImVec2& p = list.VtxBuffer[i].pos;
        ImVec2 d{p.x - pivot.x, p.y - pivot.y};
        p = {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
    }
}

} // namespace

// Lines are laid out as if the box stood upright with its top-left corner at `top_left`, then
// the vertices are turned with the box.
void paint_text(ImDrawList& list, const BoxFrame& frame, const UiFonts& fonts, std::string_view text, float pixels,
                TextAlignment alignment, ImU32 color) {
    // Written as a negated comparison so that a NaN size is turned away too.
    if (text.empty() || !(pixels > 0.5f)) return;
    ImFont* font = fonts.pick(pixels);
    ImVec2 top_left = frame.at(0, 1);
    float width = length(frame.u), height = length(frame.v);
    vec2 anchor = alignment_anchor(alignment);
    float lines = 1 + static_cast<float>(std::count(text.begin(), text.end(), '\n'));
    // The free height is shared out by the anchor: a 100-pixel box with two 20-pixel lines leaves
    // 60, so anchor.y 0.5 starts at 30 and anchor.y 1 at the top.
    float y = (height - lines * pixels) * (1.0f - anchor.y);
    int first = list.VtxBuffer.Size;
    // The <= lets a trailing newline yield one last empty line, in step with the count in `lines`.
    // After the final line, start is text.size() + 1 and the loop ends.
    for (std::size_t start = 0; start <= text.size(); y += pixels) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        float x = (width - line_width(font, pixels, line)) * anchor.x;
        list.AddText(font, pixels, {top_left.x + x, top_left.y + y}, color, line.data(), line.data() + line.size());
        start = end + 1;
    }
    turn_vertices(list, first, top_left, frame.screen_angle());
}

namespace {

void paint_field_box(ImDrawList& list, const BoxFrame& frame, const InputField& field, float pixels_per_unit) {
    ShapePen pen(list, frame, im_color(field.backgroundColor));
    // Dividing by each side separately keeps the corner circular: a 240 x 48 field gets rx 0.025
    // and ry 0.125, both 6 canvas units.
    float rx = field.size.x > 0 ? kFieldCornerRadius / field.size.x : 0;
    float ry = field.size.y > 0 ? kFieldCornerRadius / field.size.y : 0;
    pen.rounded_rect(0, 0, 1, 1, rx, ry);
    Color32 edge = field.textColor;
    if (!field.focused()) edge.a = static_cast<std::uint8_t>(edge.a / 3);
    pen.set_color(im_color(edge));
    // The pen multiplies the width by the short side again, so from one pixel up the stroke is
    // kFieldOutline * pixels_per_unit pixels thick.
    pen.outline_rect(0, 0, 1, 1, kFieldOutline * pixels_per_unit / std::max(frame.short_side(), 1.0f));
}

// Window-pixel bounds of the box, shrunk sideways by `inset`.
void push_box_clip(ImDrawList& list, const BoxFrame& frame, float inset) {
    // A flipped or turned frame can put either corner first, hence the min and max.
    ImVec2 a = frame.at(0, 0), b = frame.at(1, 1);
    list.PushClipRect({std::min(a.x, b.x) + inset, std::min(a.y, b.y)}, {std::max(a.x, b.x) - inset, std::max(a.y, b.y)}, true);
}

void paint_caret(ImDrawList& list, ImVec2 at, float pixels, float pixels_per_unit, ImU32 color) {
    list.AddLine({at.x + 1.0f, at.y}, {at.x + 1.0f, at.y + pixels}, color, std::max(1.0f, pixels_per_unit * 1.5f));
}

} // namespace

void paint_input_field(ImDrawList& list, const BoxFrame& frame, const UiFonts& fonts, const InputField& field,
                       float pixels_per_unit, double time) {
    // The pen inside ends with this call and pops its texture id, so the text below is recorded
    // with the list's earlier texture.
    paint_field_box(list, frame, field, pixels_per_unit);
    bool empty = field.text.empty();
    std::string_view shown = empty ? std::string_view(field.placeholder) : std::string_view(field.text);
    float pixels = field.fontSize * pixels_per_unit, pad = kFieldPadding * pixels_per_unit;
    float room = length(frame.u) - 2 * pad;
    // Leaves before the clip rectangle is pushed, which keeps push and pop paired.
    if (!(pixels > 0.5f) || !(room > 0)) return;
    ImFont* font = fonts.pick(pixels);
    float text_width = line_width(font, pixels, shown);
    // A text longer than the box scrolls so its end (where typing goes) stays in view.
    float scroll = !empty && text_width > room ? text_width - room : 0.0f;
    ImVec2 top_left = frame.at(0, 1);
    // With 180 pixels of room and a 250-pixel text, scroll is 70 and the text's end lands on the
    // right padding.
    ImVec2 at{top_left.x + pad - scroll, top_left.y + (length(frame.v) - pixels) * 0.5f};
    // Only half the padding is clipped away, which leaves space for the caret just past the text's
    // end.
    push_box_clip(list, frame, pad * 0.5f);
    int first = list.VtxBuffer.Size;
    Color32 ink = empty ? field.placeholderColor : field.textColor;
    list.AddText(font, pixels, at, im_color(ink), shown.data(), shown.data() + shown.size());
    // Shown for the first half of each second. It is added before the turn, so it tilts with the
    // text; in an empty field it stands at the placeholder's start.
    if (field.focused() && std::fmod(time, 1.0) < 0.5)
        paint_caret(list, {at.x + (empty ? 0.0f : text_width), at.y}, pixels, pixels_per_unit, im_color(field.textColor));
    turn_vertices(list, first, top_left, frame.screen_angle());
    list.PopClipRect();
}

} // namespace engine
