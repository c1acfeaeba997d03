#pragma once
// "Did you mean ...?" for unknown names in scene files and scripts.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The names of `known` close to `word` (by edit distance, ignoring case), best first; at most three.
std::vector<std::string> close_names(std::string_view word, const std::vector<std::string>& known);

/// "; did you mean \"a\" or \"b\"?" for the close names, or "" when there are none.
std::string did_you_mean(std::string_view word, const std::vector<std::string>& known);

} // namespace engine
