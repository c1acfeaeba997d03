#pragma once
// Reading scene and prefab JSON safely: a size limit on files, a nesting limit while parsing (so
// a hostile file cannot exhaust the stack of whatever walks the tree later), and one-line errors.
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

/// Deepest nesting of arrays and objects accepted in a scene or prefab file (levels).
inline constexpr int kMaxJsonDepth = 128;
/// Largest scene or prefab file read (bytes).
inline constexpr std::size_t kMaxJsonFileBytes = 32u << 20;

/// Parses `text`; on failure returns false with a reason such as "not valid JSON at line 3,
/// column 7: ..." or "nested more than 128 levels deep".
bool parse_json(std::string_view text, nlohmann::json& out, std::string& error);

/// Reads and parses a regular file of at most kMaxJsonFileBytes.
bool read_json_file(const std::filesystem::path& file, nlohmann::json& out, std::string& error);

/// A short single-line rendering of a value for error messages (never throws on bad UTF-8).
std::string brief_json(const nlohmann::json& value);

/// `text` as a JSON string for messages ("\"Crane\""), safe for any bytes.
std::string quote_text(std::string_view text);

} // namespace engine
