#pragma once
// One line of a scenario script as words: separated by spaces or tabs, "double quotes" keep
// spaces inside a word (axis "Mouse X" 0.5), and a word starting with # begins a comment.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The words of `line`; false with `error` for an unclosed quote.
bool split_script_line(std::string_view line, std::vector<std::string>& words, std::string& error);

} // namespace engine
