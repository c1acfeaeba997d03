#include "engine/ui/imgui/UiFonts.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Latin with Latin-1 and Extended-A, general punctuation, currency signs (the lira sign among
// them), arrows, and the replacement character shown for malformed text.
constexpr ImWchar kGlyphRanges[] = {
    0x0020, 0x00FF, 0x0100, 0x017F, 0x2010, 0x205E, 0x20A0, 0x20CF, 0x2190, 0x21FF, 0xFFFD, 0xFFFD, 0,
};

} // namespace

bool UiFonts::load(ImFontAtlas& atlas) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(kFontFile, ec)) {
        Log::write(std::string("UI font ") + kFontFile + " not found (install fonts-dejavu-core); "
                   "texts fall back to a plain ASCII font");
        fonts_.fill(atlas.AddFontDefault());
        return false;
    }
    for (std::size_t i = 0; i < kBakedPixels.size(); ++i) {
        ImFontConfig config;
        config.OversampleH = 2;
        fonts_[i] = atlas.AddFontFromFileTTF(kFontFile, kBakedPixels[i], &config, kGlyphRanges);
    }
    return true;
}

ImFont* UiFonts::pick(float pixels) const {
    for (std::size_t i = 0; i < kBakedPixels.size(); ++i)
        if (pixels <= kBakedPixels[i] * 1.1f) return fonts_[i];
    return fonts_.back();
}

} // namespace engine
