#pragma once
// Filled and stroked shapes in box fractions (see BoxFrame), in one colour, onto an ImGui draw
// list. Widths are fractions of the box's shorter side, so a glyph keeps its weight at any size.
// A pen draws with texture id untextured() while it lives: the renderer draws those commands
// without a texture lookup, which is much of a pixel's cost on a software rasteriser (shapes only
// read the atlas's white texel, and their edges are smoothed by vertex alpha).
#include <cstdint>
#include <initializer_list>

#include <imgui.h>

#include "engine/ui/imgui/BoxFrame.h"

namespace engine {

class ShapePen {
public:
    ShapePen(ImDrawList& list, const BoxFrame& frame, ImU32 color) : list_(list), frame_(frame), color_(color) {
        list_.PushTextureID(untextured());
    }
    ~ShapePen() { list_.PopTextureID(); }
    ShapePen(const ShapePen&) = delete;
    ShapePen& operator=(const ShapePen&) = delete;

    /// The texture id of what pens draw: no texture.
    static ImTextureID untextured() { return reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(-1)); }

    /// A convex polygon through `points` (box fractions), in either winding.
    void polygon(std::initializer_list<ImVec2> points);
    /// An axis-aligned rectangle from (x0, y0) to (x1, y1), box fractions.
    void rect(float x0, float y0, float x1, float y1);
    /// A rectangle with corners rounded by `rx`, `ry` (box fractions).
    void rounded_rect(float x0, float y0, float x1, float y1, float rx, float ry);
    /// A filled ellipse (a circle in a square box).
    void disc(ImVec2 centre, float rx, float ry);
    /// A filled slice of an ellipse from angle `a0` to `a1` (radians, counter-clockwise from +x,
    /// at most half a turn apart so it stays convex).
    void sector(ImVec2 centre, float rx, float ry, float a0, float a1);
    /// The outline of a rectangle, stroked `width` thick.
    void outline_rect(float x0, float y0, float x1, float y1, float width);
    /// An elliptical arc from angle `a0` to `a1` (radians, counter-clockwise from +x), stroked
    /// `width` thick; a full turn closes it.
    void arc(ImVec2 centre, float rx, float ry, float a0, float a1, float width);
    /// A straight stroke from `a` to `b`.
    void line(ImVec2 a, ImVec2 b, float width);
    ImU32 color() const { return color_; }
    void set_color(ImU32 c) { color_ = c; }

private:
    void path_arc(ImVec2 centre, float rx, float ry, float a0, float a1);
    int segments(float rx, float ry, float sweep) const;
    void fill_path();

    ImDrawList& list_;
    const BoxFrame& frame_;
    ImU32 color_;
};

} // namespace engine
