#pragma once
// UTF-8 checking for keys and texts that enter the preferences store.
#include <string>
#include <string_view>

namespace engine {

/// Returns `text` with every byte that is not part of a well-formed UTF-8 sequence (overlong
/// forms, surrogates and code points above U+10FFFF included) replaced by U+FFFD.
std::string repair_utf8(std::string_view text);

} // namespace engine
