#include "engine/ui/imgui/IconPainter.h"

#include <cmath>
#include <numbers>

#include "engine/ui/imgui/ShapePen.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kStroke = 0.07f; // of the shorter side

void engine_block(ShapePen& p) {
    p.rect(0.22f, 0.22f, 0.78f, 0.68f);   // block
    p.rect(0.38f, 0.68f, 0.62f, 0.76f);   // filler neck
    p.rect(0.30f, 0.76f, 0.70f, 0.84f);   // cap
    p.rect(0.08f, 0.36f, 0.22f, 0.54f);   // intake
    p.rect(0.78f, 0.40f, 0.88f, 0.50f);   // exhaust pipe
    p.rect(0.88f, 0.28f, 0.94f, 0.62f);   // exhaust flange
}

void crane(ShapePen& p) {
    p.rect(0.05f, 0.14f, 0.70f, 0.26f);   // carrier
    p.disc({0.18f, 0.11f}, 0.07f, 0.07f);
    p.disc({0.56f, 0.11f}, 0.07f, 0.07f);
    p.rect(0.50f, 0.26f, 0.68f, 0.42f);   // cab
    p.line({0.20f, 0.30f}, {0.88f, 0.88f}, kStroke); // boom
    p.line({0.88f, 0.88f}, {0.88f, 0.48f}, 0.025f);  // rope
    p.arc({0.83f, 0.46f}, 0.05f, 0.05f, 0, -kPi, 0.04f); // hook
}

void headlights(ShapePen& p) {
    p.sector({0.52f, 0.5f}, 0.34f, 0.32f, kPi * 0.5f, kPi * 1.5f); // lamp, flat side forward
    for (float y : {0.26f, 0.5f, 0.74f}) p.line({0.62f, y}, {0.94f, y}, kStroke); // beams
}

void indicator(ShapePen& p) {
    p.polygon({{0.04f, 0.5f}, {0.42f, 0.80f}, {0.42f, 0.20f}});
    p.polygon({{0.96f, 0.5f}, {0.58f, 0.20f}, {0.58f, 0.80f}});
}

void hook(ShapePen& p) {
    p.arc({0.5f, 0.84f}, 0.09f, 0.09f, 0, 2 * kPi, 0.06f); // eye
    p.line({0.5f, 0.75f}, {0.5f, 0.40f}, 0.10f);            // shank
    p.arc({0.37f, 0.40f}, 0.13f, 0.13f, 0, -kPi, 0.10f);    // bowl
    p.polygon({{0.18f, 0.40f}, {0.30f, 0.40f}, {0.24f, 0.56f}}); // point
}

void trailer(ShapePen& p) {
    p.rect(0.18f, 0.34f, 0.96f, 0.80f);                    // box
    p.line({0.02f, 0.42f}, {0.18f, 0.46f}, 0.06f);         // drawbar
    p.disc({0.46f, 0.24f}, 0.10f, 0.10f);
    p.disc({0.74f, 0.24f}, 0.10f, 0.10f);
}

void fuel(ShapePen& p) {
    p.rect(0.10f, 0.04f, 0.68f, 0.10f);                    // foot
    p.rect(0.18f, 0.10f, 0.60f, 0.60f);                    // pump body
    p.outline_rect(0.21f, 0.63f, 0.57f, 0.86f, 0.06f);     // display
    p.line({0.60f, 0.52f}, {0.78f, 0.44f}, 0.06f);         // hose
    p.line({0.78f, 0.44f}, {0.78f, 0.70f}, 0.06f);
    p.rect(0.72f, 0.70f, 0.86f, 0.80f);                    // nozzle
}

void lock(ShapePen& p) {
    p.arc({0.5f, 0.56f}, 0.20f, 0.22f, 0, kPi, 0.09f);     // shackle
    p.line({0.30f, 0.56f}, {0.30f, 0.48f}, 0.09f);
    p.line({0.70f, 0.56f}, {0.70f, 0.48f}, 0.09f);
    p.rounded_rect(0.16f, 0.06f, 0.84f, 0.50f, 0.06f, 0.06f); // body
}

// Five kites around the centre: each is convex, together they make the star.
void star(ShapePen& p) {
    constexpr float outer = 0.5f, inner = 0.2f;
    auto corner = [](float r, int k) {
        float a = kPi * 0.5f + k * kPi / 5.0f;
        return ImVec2{0.5f + r * std::cos(a), 0.5f + r * std::sin(a)};
    };
    for (int i = 0; i < 5; ++i)
        p.polygon({{0.5f, 0.5f}, corner(inner, 2 * i - 1), corner(outer, 2 * i), corner(inner, 2 * i + 1)});
}

// A tyre seen from the side: the thick tread ring with shallow lugs, the rim inside it and the hub.
void tyre(ShapePen& p) {
    const ImVec2 c{0.5f, 0.5f};
    auto at = [c](float r, float a) { return ImVec2{c.x + r * std::cos(a), c.y + r * std::sin(a)}; };
    p.arc(c, 0.37f, 0.37f, 0, 2 * kPi, 0.18f);
    for (int i = 0; i < 24; ++i) {
        const float a = i * 2 * kPi / 24, half = 0.07f;
        p.polygon({at(0.45f, a - half), at(0.495f, a - half * 0.7f), at(0.495f, a + half * 0.7f), at(0.45f, a + half)});
    }
    p.arc(c, 0.19f, 0.19f, 0, 2 * kPi, 0.045f);
    p.disc(c, 0.08f, 0.08f);
}

// A brake disc seen from the side: the rotor ring round its hub, the caliper hugging its top right.
void brake(ShapePen& p) {
    const ImVec2 c{0.45f, 0.45f};
    p.arc(c, 0.29f, 0.29f, 0, 2 * kPi, 0.16f);
    p.disc(c, 0.10f, 0.10f);
    p.arc(c, 0.44f, 0.44f, kPi * 0.08f, kPi * 0.42f, 0.10f);
}

} // namespace

void paint_icon(ShapePen& pen, Sprite icon) {
    switch (icon) {
    case Sprite::Engine: return engine_block(pen);
    case Sprite::Crane: return crane(pen);
    case Sprite::Headlights: return headlights(pen);
    case Sprite::Indicator: return indicator(pen);
    case Sprite::Hook: return hook(pen);
    case Sprite::Trailer: return trailer(pen);
    case Sprite::Fuel: return fuel(pen);
    case Sprite::Lock: return lock(pen);
    case Sprite::Star: return star(pen);
    case Sprite::Tyre: return tyre(pen);
    case Sprite::Brake: return brake(pen);
    default: return;
    }
}

} // namespace engine
