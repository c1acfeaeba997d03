/*
 * Turns the preference map into JSON text and back. Decoding runs in stages: a nesting scan over
 * the raw text, the parse, the format check, then each entry by its named type. The helpers report
 * failure as a returned string, where empty means success, and callers add context on the way up.
 * The first error refuses the whole file, so a caller gets either all entries or none.
 */
#include "engine/prefs/PrefsCodec.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// The layout needs three levels; anything much deeper is refused before the parser sees it.
constexpr std::size_t max_depth = 32;
// Smallest magnitude that rounds to infinity as a float (FLT_MAX plus half a step).
constexpr double float_overflow = 0x1.ffffffp+127;

json encode_float(float value) {
    // The JSON library would dump NaN and infinities as null, which decode_float refuses, so they
    // are written as texts.
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return static_cast<double>(value); // exact; dumped as the shortest text that reads back
}

json encode_value(const PrefValue& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return json::object({{"int", *i}});
    if (const auto* f = std::get_if<float>(&value)) return json::object({{"float", encode_float(*f)}});
    return json::object({{"text", std::get<std::string>(value)}});
}

// Byte offset where nesting first passes max_depth, or npos. Brackets inside strings do not
// count, which is exact for every text the parser would accept.
std::size_t too_deep_at(std::string_view text) {
    // Depth counts the brackets open so far: with 33 opening brackets in a row, the last one, at
    // offset 32, is reported. A stray closing bracket at depth 0 is ignored, since the unsigned
    // count would wrap.
    std::size_t depth = 0;
    bool in_string = false, escaped = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (in_string) {
            // An escaped quote does not end the string, so in "a\"[" the bracket is still text and
            // is not counted.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') in_string = false;
        } else if (c == '"') in_string = true;
        else if ((c == '[' || c == '{') && ++depth > max_depth) return at;
        else if ((c == ']' || c == '}') && depth > 0) --depth;
    }
    return std::string_view::npos;
}

// A short, single-line, ASCII rendering of a value for error messages.
std::string brief(const json& value) {
    std::string text = value.dump(-1, ' ', true);
    // The text is pure ASCII, so cutting by bytes cannot split a character. 40 characters pass
    // whole; 41 become 37 plus three dots.
    return text.size() <= 40 ? text : text.substr(0, 37) + "...";
}

bool fits_int32(const json& value) {
    // Unsigned values are tested as such first: 18446744073709551615 read as a signed 64-bit
    // number would become -1 and pass. The caller must have checked that the value is an integer.
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT32_MAX;
    const auto i = value.get<std::int64_t>();
    return i >= INT32_MIN && i <= INT32_MAX;
}

std::string decode_int(const json& value, PrefValue& out) {
    // The parser holds 3.0 as a floating-point number, so it is refused here although its value is
    // whole.
    if (!value.is_number_integer()) return "is not an integer";
    if (!fits_int32(value)) return "is outside the 32-bit integer range";
    out = static_cast<std::int32_t>(value.get<std::int64_t>());
    return {};
}

std::string decode_float(const json& value, PrefValue& out) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The three texts are matched before the number test, which would refuse them. Whole numbers
    // such as 1 are accepted as floats. The range test is strict because a value exactly at
    // float_overflow already rounds to infinity, while those between FLT_MAX and it round down to
    // FLT_MAX.
    if (value == "nan") out = std::numeric_limits<float>::quiet_NaN();
    else if (value == "inf" || value == "-inf") out = value == "inf" ? inf : -inf;
    else if (!value.is_number()) return "is not a number";
    else if (!(std::abs(value.get<double>()) < float_overflow)) return "is outside the 32-bit float range";
    else out = static_cast<float>(value.get<double>());
    return {};
}

std::string decode_text(const json& value, PrefValue& out) {
    if (!value.is_string()) return "is not a text";
    out = value.get<std::string>();
    return {};
}

std::string decode_typed(const std::string& type, const json& value, PrefValue& out) {
    if (type == "int") return decode_int(value, out);
    if (type == "float") return decode_float(value, out);
    if (type == "text") return decode_text(value, out);
    return "is of unknown type";
}

std::string decode_entry(const std::string& key, const json& entry, PrefMap& out) {
    const std::string where = "entry " + brief(key) + ": ";
    // Exactly one member is required, so begin() below is valid and the type is unambiguous.
    if (!entry.is_object() || entry.size() != 1)
        return where + brief(entry) + " is not an object with one member \"int\", \"float\" or \"text\"";
    const auto member = entry.begin();
    PrefValue value;
    // The helper's phrase completes the sentence: entry "Coins": "int" value 3.5 is not an
    // integer.
    if (auto error = decode_typed(member.key(), member.value(), value); !error.empty())
        return where + brief(member.key()) + " value " + brief(member.value()) + " " + error;
    out.emplace(key, std::move(value));
    return {};
}

std::string decode_format(const json& root) {
    const auto format = root.find("format");
    if (format == root.end()) return "\"format\" is missing";
    // Tested before the general mismatch so that format 2 is reported as coming from a newer
    // build, while 0 or the text "1" gets the plain message.
    if (format->is_number_integer() && *format > prefs_format)
        return "written by a newer build (format " + brief(*format) + ", this build reads 1)";
    if (*format != prefs_format) return "\"format\" is " + brief(*format) + ", expected 1";
    return {};
}

std::string decode_root(const json& root, PrefMap& out) {
    if (!root.is_object()) return "the top level is not an object";
    if (auto error = decode_format(root); !error.empty()) return error;
    const auto entries = root.find("entries");
    if (entries == root.end() || !entries->is_object()) return "\"entries\" is missing or not an object";
    for (const auto& [key, entry] : entries->items())
        if (auto error = decode_entry(key, entry, out); !error.empty()) return error;
    return {};
}

DecodedPrefs refused(std::string error) { return {{}, std::move(error)}; }

} // namespace

std::string encode_prefs(const PrefMap& entries) {
    json body = json::object();
    // The JSON object sorts its keys, so equal maps give identical text. dump() throws on invalid
    // UTF-8, hence the need for repaired keys and texts.
    for (const auto& [key, value] : entries) body[key] = encode_value(value);
    return json{{"format", prefs_format}, {"entries", std::move(body)}}.dump(2) + "\n";
}

DecodedPrefs decode_prefs(std::string_view text) {
    // Must come before the parse, so that the parser never sees deeply nested text.
    if (const auto at = too_deep_at(text); at != std::string_view::npos)
        return refused("nested more than " + std::to_string(max_depth) + " levels deep at byte " + std::to_string(at));
    json root;
    try {
        root = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        return refused("not valid JSON near byte " + std::to_string(e.byte));
    } catch (const json::out_of_range&) { // the parser's only other error: a number beyond a double
        return refused("holds a number too large to read");
    }
    DecodedPrefs decoded;
    decoded.error = decode_root(root, decoded.entries);
    // Entries decoded before the failing one are already in the map; clearing it keeps a refused
    // result empty.
    if (!decoded.error.empty()) decoded.entries.clear();
    return decoded;
}

} // namespace engine
