#pragma once
// The surface program in its variants: with or without the sun's shadow map, with or without a
// texture (most model parts have none, and a lookup is much of a pixel's cost), and with 0, 4,
// 8, 16 or kMaxLights lamp slots. A software rasteriser runs every branch and every loop turn of
// a shader for all pixels, so each draw takes the variant with enough slots instead of a loop
// over a uniform count (whose lamps it would read one pixel at a time). Each variant a frame uses
// costs Mesa over a megabyte of compiled code and a compile at its first draw, so the slots come
// in few steps: a draw lit by one or two lamps works through two dark ones.
#include <array>
#include <cstdint>
#include <string>

#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/gl/Shaders.h"

namespace engine::gl {

class SurfacePrograms {
public:
    /// Lamp slots of the variants, fewest first.
    static constexpr std::array<int, 5> kSlots = {0, 4, 8, 16, 32};
    static_assert(kSlots.back() == shaders::kMaxLights);

    /// Builds the plainest variant (needs a current GL context); false with the log in `error`.
    /// The others are built when first used.
    bool build(std::string& error);
    /// Starts a frame: no variant holds the frame's uniforms yet.
    void new_frame() { ++frame_; }
    /// Uses the variant for `lamps` lamps (clamped to kMaxLights), with or without shadows and
    /// texture; true when it is its first use this frame (the caller then sets the frame's
    /// uniforms on it).
    bool use(bool shadows, bool textured, int lamps);
    /// The variant in use.
    ShaderProgram& current() { return *current_; }
    /// Lamp slots of the variant in use (unused slots must be filled with dark lamps).
    int slots() const { return current_slots_; }

private:
    struct Variant {
        ShaderProgram program;
        std::uint64_t frame = 0; ///< frame of its last use
        bool built = false, broken = false; ///< broken: failed to build, variant 0 stands in
    };
    bool build_variant(std::size_t index, std::string& error);
    /// Variant `index`, built now if it is not yet (the plainest one if that fails).
    Variant& variant(std::size_t index);
    std::array<Variant, 4 * kSlots.size()> variants_; // by lamp slots, within those by texture, then shadows
    std::uint64_t frame_ = 1;
    ShaderProgram* current_ = nullptr;
    int current_slots_ = 0;
};

} // namespace engine::gl
