#pragma once
// The UI's typeface: DejaVu Sans baked at a few pixel heights with the Latin Extended-A letters
// (so Turkish ğ ş ı İ show), with the nearest bake picked for each text size.
#include <array>

#include <imgui.h>

namespace engine {

class UiFonts {
public:
    /// Bakes the typeface into `atlas`. When the font file cannot be read it logs why and uses
    /// ImGui's built-in font (plain ASCII) instead; returns false then.
    bool load(ImFontAtlas& atlas);
    /// The bake that draws best at `pixels` high: the smallest at least that tall.
    ImFont* pick(float pixels) const;

private:
    static constexpr std::array<float, 3> kBakedPixels{18.0f, 36.0f, 72.0f};
    std::array<ImFont*, 3> fonts_{};
};

} // namespace engine
