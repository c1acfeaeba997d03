#pragma once
// The preferences file layout, format 1:
//   {"entries": {"Coins": {"int": 500}, "Vol": {"float": 0.5}, "Ad": {"text": "Ali"}}, "format": 1}
// Every entry names its type, so a later build reads back exactly what an earlier one wrote.
// Floats are written as the shortest decimal that reads back to the same float; the values JSON
// has no numbers for are written as the texts "nan", "inf" and "-inf".
#include "engine/prefs/PrefValue.h"

#include <string>
#include <string_view>

namespace engine {

/// The entries read from a preferences file, or why the file was refused.
struct DecodedPrefs {
    PrefMap entries;   ///< what the file holds; empty when refused
    std::string error; ///< empty when accepted, else one line such as "not valid JSON near byte 12"
};

/// Version of the file layout written as "format"; files with another version are refused.
inline constexpr int prefs_format = 1;

/// The file text for `entries`. Keys and texts must be valid UTF-8 (Prefs repairs them on write).
std::string encode_prefs(const PrefMap& entries);

/// Reads a file text. Never throws: bad JSON, wrong structure or types, numbers out of range and
/// nesting deeper than a few levels are refused with a reason.
DecodedPrefs decode_prefs(std::string_view text);

} // namespace engine
