/*
 * Maps shapes given in box fractions to window pixels through frame_ and adds them to an ImGui
 * draw list. Apart from the straight line, a shape gathers its points in the list's shared path
 * and ends in fill_path or PathStroke, which empty it again. Points left in the path beforehand
 * would become part of the next shape.
 */
#include "engine/ui/imgui/ShapePen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void ShapePen::polygon(std::initializer_list<ImVec2> points) {
    for (ImVec2 p : points) list_.PathLineTo(frame_.at(p));
    fill_path();
}

void ShapePen::rect(float x0, float y0, float x1, float y1) {
    polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

void ShapePen::rounded_rect(float x0, float y0, float x1, float y1, float rx, float ry) {
    // Half a side is the most a corner can take before neighbours overlap. std::clamp needs x0 <=
    // x1 and y0 <= y1 here.
    rx = std::clamp(rx, 0.0f, (x1 - x0) * 0.5f);
    ry = std::clamp(ry, 0.0f, (y1 - y0) * 0.5f);
    constexpr float q = std::numbers::pi_v<float> * 0.5f;
    // The four quarter arcs run on from one another, so the path's straight joins between them
    // become the sides.
    path_arc({x1 - rx, y0 + ry}, rx, ry, -q, 0);
    path_arc({x1 - rx, y1 - ry}, rx, ry, 0, q);
    path_arc({x0 + rx, y1 - ry}, rx, ry, q, 2 * q);
    path_arc({x0 + rx, y0 + ry}, rx, ry, 2 * q, 3 * q);
    fill_path();
}

void ShapePen::disc(ImVec2 centre, float rx, float ry) {
    path_arc(centre, rx, ry, 0, 2 * std::numbers::pi_v<float>);
    list_._Path.pop_back(); // the closing point repeats the first
    fill_path();
}

void ShapePen::sector(ImVec2 centre, float rx, float ry, float a0, float a1) {
    path_arc(centre, rx, ry, a0, a1);
    fill_path();
}

void ShapePen::outline_rect(float x0, float y0, float x1, float y1, float width) {
    for (ImVec2 p : {ImVec2{x0, y0}, ImVec2{x1, y0}, ImVec2{x1, y1}, ImVec2{x0, y1}}) list_.PathLineTo(frame_.at(p));
    list_.PathStroke(color_, ImDrawFlags_Closed, width * frame_.short_side());
}

void ShapePen::arc(ImVec2 centre, float rx, float ry, float a0, float a1, float width) {
    // The small tolerance lets a full turn that lost a little to rounding still count as closed.
    bool closed = std::fabs(a1 - a0) >= 2 * std::numbers::pi_v<float> - 1e-4f;
    path_arc(centre, rx, ry, a0, a1);
    if (closed) list_._Path.pop_back();
    list_.PathStroke(color_, closed ? ImDrawFlags_Closed : ImDrawFlags_None, width * frame_.short_side());
}

void ShapePen::line(ImVec2 a, ImVec2 b, float width) {
    list_.AddLine(frame_.at(a), frame_.at(b), color_, width * frame_.short_side());
}

void ShapePen::path_arc(ImVec2 centre, float rx, float ry, float a0, float a1) {
    int n = segments(rx, ry, std::fabs(a1 - a0));
    for (int i = 0; i <= n; ++i) {
        float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
        list_.PathLineTo(frame_.at(centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)));
    }
}

// Enough segments that each spans about four window pixels, within sensible bounds.
int ShapePen::segments(float rx, float ry, float sweep) const {
    // A radius of 0.5 in a 100-pixel box gives 50 pixels; a full turn then asks for 314 / 4 = 78
    // segments and gets 64.
    float radius_px = std::max(rx, ry) * std::max(frame_.short_side(), 1.0f);
    float n = sweep * radius_px / 4.0f;
    return std::clamp(static_cast<int>(n), 3, 64);
}

// ImGui's anti-aliased fill wants the points clockwise on screen; a flip or a mirrored box turns
// the order round, so check the signed area and reverse when needed.
void ShapePen::fill_path() {
    ImVector<ImVec2>& path = list_._Path;
    float area = 0;
    for (int i = 0; i < path.Size; ++i) {
        const ImVec2& a = path[i];
        const ImVec2& b = path[(i + 1) % path.Size];
        // Shoelace sum, twice the signed area. With y down, (0,0), (10,0), (10,10) gives +100,
        // which is clockwise on screen.
        area += a.x * b.y - b.x * a.y;
    }
    if (area < 0) std::reverse(path.begin(), path.end());
    list_.PathFillConvex(color_);
}

} // namespace engine
