#pragma once
// The procedural pictures a UI image can show, and the patterns a rectangle can be filled with.
#include <utility>

#include "engine/scene/FieldCodec.h"

namespace engine {

/// What an image draws inside its box. Arrow and needle point up (+y) in the image's frame.
enum class Sprite {
    Rectangle, RoundedRectangle, Circle, Ring, Arrow, Needle,
    // Icon glyphs, drawn from primitives in the image's colour.
    Engine, Crane, Headlights, Indicator, Hook, Trailer, Fuel, Lock, Star, Tyre, Brake,
};

/// A repeating pattern filling a rectangle image; scrolled by the image's texture offset. The
/// skyline is a row of building silhouettes in the image's colour standing on the box's bottom
/// edge, with nothing drawn between them.
enum class ImagePattern { None, Stripes, Checker, Skyline };

template <> struct EnumNames<Sprite> {
    static constexpr std::pair<Sprite, const char*> names[] = {
        {Sprite::Rectangle, "rectangle"}, {Sprite::RoundedRectangle, "rounded_rectangle"},
        {Sprite::Circle, "circle"},       {Sprite::Ring, "ring"},
        {Sprite::Arrow, "arrow"},         {Sprite::Needle, "needle"},
        {Sprite::Engine, "engine"},       {Sprite::Crane, "crane"},
        {Sprite::Headlights, "headlights"}, {Sprite::Indicator, "indicator"},
        {Sprite::Hook, "hook"},           {Sprite::Trailer, "trailer"},
        {Sprite::Fuel, "fuel"},           {Sprite::Lock, "lock"},
        {Sprite::Star, "star"},           {Sprite::Tyre, "tyre"},
        {Sprite::Brake, "brake"},
    };
};

template <> struct EnumNames<ImagePattern> {
    static constexpr std::pair<ImagePattern, const char*> names[] = {
        {ImagePattern::None, "none"}, {ImagePattern::Stripes, "stripes"}, {ImagePattern::Checker, "checker"},
        {ImagePattern::Skyline, "skyline"}};
};

} // namespace engine
