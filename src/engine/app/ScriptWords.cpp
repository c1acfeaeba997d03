/*
 * Splits a script line in one pass from left to right, each turn skipping a space, ending at a
 * comment or taking one word.
 */
#include "engine/app/ScriptWords.h"

namespace engine {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r'; }

} // namespace

bool split_script_line(std::string_view line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::size_t at = 0;
    while (at < line.size()) {
        if (is_space(line[at])) { ++at; continue; }
        // Only reached where a word would begin, so a#b stays one word; likewise a quote counts as
        // a quote only there, and "a"b gives the two words a and b.
        if (line[at] == '#') break;
        if (line[at] == '"') {
            const std::size_t close = line.find('"', at + 1);
            if (close == std::string_view::npos) return error = "a quote is not closed", false;
            words.emplace_back(line.substr(at + 1, close - at - 1));
            at = close + 1;
            continue;
        }
        std::size_t end = at;
        while (end < line.size() && !is_space(line[end])) ++end;
        words.emplace_back(line.substr(at, end - at));
        at = end;
    }
    return true;
}

} // namespace engine
