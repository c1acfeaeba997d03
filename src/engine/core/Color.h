#pragma once
#include <cstdint>

namespace engine {

/// Material colour: RGBA floats in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

/// UI colour: 8-bit RGBA.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color32&) const = default;
};

} // namespace engine
