#include "engine/ui/imgui/SpritePainter.h"

#include <cmath>
#include <numbers>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/imgui/IconPainter.h"
#include "engine/ui/imgui/ShapePen.h"

namespace engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kRingWidth = 0.14f;   // of the shorter side
constexpr float kMostRepeats = 32;    // per axis; a finer pattern is drawn flat

ImU32 darker(ImU32 c) {
    ImVec4 f = ImGui::ColorConvertU32ToFloat4(c);
    return ImGui::ColorConvertFloat4ToU32({f.x * 0.6f, f.y * 0.6f, f.z * 0.6f, f.w});
}

// The pattern repeats once per texture unit, in two halves (stripes across u, checks in both).
// Each dark half-cell is clipped to the box, so the edges stay straight while it scrolls.
void paint_pattern(ShapePen& pen, const Image& image) {
    vec2 scale = image.textureScale;
    if (!(scale.x > 0 && scale.y > 0 && scale.x <= kMostRepeats && scale.y <= kMostRepeats)) return;
    // The box spans [offset, offset + scale) in texture units, offset in [0, 1).
    int cells_x = static_cast<int>(std::ceil(scale.x * 2)) + 2;
    int cells_y = image.texture == ImagePattern::Checker ? static_cast<int>(std::ceil(scale.y * 2)) + 2 : 1;
    vec2 offset{repeat(image.textureOffset.x, 1.0f), repeat(image.textureOffset.y, 1.0f)};
    pen.set_color(darker(pen.color()));
    for (int i = 0; i < cells_x; ++i)
        for (int j = 0; j < cells_y; ++j) {
            bool dark = image.texture == ImagePattern::Stripes ? (i & 1) : ((i + j) & 1);
            if (!dark) continue;
            float x0 = std::clamp((i * 0.5f - offset.x) / scale.x, 0.0f, 1.0f);
            float x1 = std::clamp(((i + 1) * 0.5f - offset.x) / scale.x, 0.0f, 1.0f);
            float y0 = image.texture == ImagePattern::Stripes ? 0.0f : std::clamp((j * 0.5f - offset.y) / scale.y, 0.0f, 1.0f);
            float y1 = image.texture == ImagePattern::Stripes ? 1.0f : std::clamp(((j + 1) * 0.5f - offset.y) / scale.y, 0.0f, 1.0f);
            if (x1 > x0 && y1 > y0) pen.rect(x0, y0, x1, y1);
        }
}

// One repeat of the skyline: buildings as (left edge, right edge, height), fractions of a repeat
// across and of the box's height up.
struct Building { float x0, x1, height; };
constexpr Building kSkyline[] = {
    {0.00f, 0.07f, 0.45f}, {0.08f, 0.13f, 0.70f}, {0.13f, 0.21f, 0.55f}, {0.22f, 0.26f, 0.92f},
    {0.27f, 0.36f, 0.40f}, {0.37f, 0.43f, 0.62f}, {0.44f, 0.47f, 0.80f}, {0.48f, 0.58f, 0.50f},
    {0.59f, 0.64f, 0.74f}, {0.65f, 0.72f, 0.35f}, {0.73f, 0.78f, 0.98f}, {0.79f, 0.88f, 0.58f},
    {0.89f, 0.95f, 0.68f}, {0.95f, 1.00f, 0.42f},
};

void paint_skyline(ShapePen& pen, const Image& image) {
    float scale = image.textureScale.x;
    if (!(scale > 0 && scale <= kMostRepeats)) return;
    float offset = repeat(image.textureOffset.x, 1.0f);
    for (int r = 0; r < static_cast<int>(std::ceil(scale)) + 1; ++r)
        for (const Building& b : kSkyline) {
            float x0 = std::clamp((r + b.x0 - offset) / scale, 0.0f, 1.0f);
            float x1 = std::clamp((r + b.x1 - offset) / scale, 0.0f, 1.0f);
            if (x1 > x0) pen.rect(x0, 0, x1, b.height);
        }
}

void paint_rectangle(ShapePen& pen, const Image& image) {
    if (image.texture == ImagePattern::Skyline) return paint_skyline(pen, image);
    pen.rect(0, 0, 1, 1);
    if (image.texture != ImagePattern::None) paint_pattern(pen, image);
}

void paint_rounded(ShapePen& pen, const Image& image) {
    float rx = image.size.x > 0 ? image.cornerRadius / image.size.x : 0;
    float ry = image.size.y > 0 ? image.cornerRadius / image.size.y : 0;
    pen.rounded_rect(0, 0, 1, 1, rx, ry);
}

void paint_ring(ShapePen& pen, const BoxFrame& frame) {
    // Keep the stroke inside the box: pull the radius in by half the stroke.
    float half = kRingWidth * 0.5f * frame.short_side();
    float hx = half / std::max(std::hypot(frame.u.x, frame.u.y), 1e-3f);
    float hy = half / std::max(std::hypot(frame.v.x, frame.v.y), 1e-3f);
    pen.arc({0.5f, 0.5f}, 0.5f - hx, 0.5f - hy, 0, kTurn, kRingWidth);
}

// A tapering blade from the base (the pivot end, usually) to the tip, with a round hub at the base
// that stays round in window pixels whatever the box's shape.
void paint_needle(ShapePen& pen, const BoxFrame& frame) {
    pen.polygon({{0, 0}, {1, 0}, {0.62f, 1}, {0.38f, 1}});
    float width = std::hypot(frame.u.x, frame.u.y), height = std::max(std::hypot(frame.v.x, frame.v.y), 1e-3f);
    float hub = std::min(0.5f * width, 0.15f * height);
    pen.disc({0.5f, 0}, hub / std::max(width, 1e-3f), hub / height);
}

} // namespace

void paint_sprite(ImDrawList& list, const BoxFrame& frame, const Image& image, ImU32 color) {
    ShapePen pen(list, frame, color);
    switch (image.sprite) {
    case Sprite::Rectangle: return paint_rectangle(pen, image);
    case Sprite::RoundedRectangle: return paint_rounded(pen, image);
    case Sprite::Circle: return pen.disc({0.5f, 0.5f}, 0.5f, 0.5f);
    case Sprite::Ring: return paint_ring(pen, frame);
    case Sprite::Arrow:
        pen.rect(0.35f, 0, 0.65f, 0.55f);
        return pen.polygon({{0, 0.55f}, {1, 0.55f}, {0.5f, 1}});
    case Sprite::Needle: return paint_needle(pen, frame);
    default: return paint_icon(pen, image.sprite);
    }
}

} // namespace engine
