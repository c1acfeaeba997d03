#include "engine/scene/JsonText.h"

#include <fstream>
#include <sstream>

#include "engine/prefs/Utf8.h"

namespace engine {

using nlohmann::json;

bool parse_json(std::string_view text, json& out, std::string& error) {
    bool too_deep = false;
    // The parser itself keeps its own stack; the callback refuses (and discards) anything nested
    // deeper than the limit, so the tree handed on is never deeper than kMaxJsonDepth.
    auto limit = [&](int depth, json::parse_event_t event, json&) {
        bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        if (opens && depth >= kMaxJsonDepth) too_deep = true;
        return !too_deep;
    };
    try {
        out = json::parse(text.begin(), text.end(), limit);
    } catch (const json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 1, column 14: syntax error ..."
        std::string what = e.what();
        const std::string lead = "parse error ";
        auto at = what.find(lead);
        // The parser quotes the bytes it stopped at, which need not be UTF-8.
        error = repair_utf8("not valid JSON " + (at == std::string::npos ? what : what.substr(at + lead.size())));
        return false;
    } catch (const json::exception&) {
        error = "not valid JSON: a number is too large to read";
        return false;
    }
    if (too_deep) error = "nested more than " + std::to_string(kMaxJsonDepth) + " levels deep";
    return !too_deep;
}

bool read_json_file(const std::filesystem::path& file, json& out, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = std::filesystem::exists(file, ec) ? "not a regular file" : "no such file";
        return false;
    }
    auto size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxJsonFileBytes) {
        error = ec ? "cannot read its size" : "larger than " + std::to_string(kMaxJsonFileBytes >> 20) + " MB";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    if (!(in && text << in.rdbuf()) && size > 0) {
        error = "cannot be read";
        return false;
    }
    return parse_json(text.str(), out, error);
}

std::string brief_json(const json& value) {
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    return text.size() <= 40 ? text : text.substr(0, 37) + "...";
}

std::string quote_text(std::string_view text) { return brief_json(json(std::string(text))); }

} // namespace engine
