// Fuzz target: the preferences file. Any bytes decode or are refused with a one-line reason;
// whatever decodes encodes to a file that decodes to the same entries.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::DecodedPrefs read = engine::decode_prefs({reinterpret_cast<const char*>(data), size});
    if (!read.error.empty()) {
        if (read.error.find('\n') != std::string::npos || !read.entries.empty()) std::abort();
        return 0;
    }
    const std::string text = engine::encode_prefs(read.entries);
    const engine::DecodedPrefs again = engine::decode_prefs(text);
    if (!again.error.empty() || engine::encode_prefs(again.entries) != text) std::abort();
    return 0;
}
