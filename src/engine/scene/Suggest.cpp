#include "engine/scene/Suggest.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

/// Words longer than this are not compared (a corpus file's garbage key).
constexpr std::size_t kMaxWord = 64;

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Edit distance counting a swap of two neighbours as one edit ("stpe" is one from "step").
std::size_t distance(const std::string& a, const std::string& b) {
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

/// How far `name` is from `word`, or npos when it is not close: a few edits (about a third of
/// the word), or a name that contains the word ("Shift" in "LeftShift") just after those.
std::size_t closeness(const std::string& word, const std::string& name) {
    const std::size_t limit = std::max<std::size_t>(1, word.size() / 3);
    if (name.size() > kMaxWord) return std::string::npos;
    if (std::size_t d = distance(word, name); d <= limit) return d;
    if (word.size() >= 3 && name.find(word) != std::string::npos) return limit + 1;
    return std::string::npos;
}

} // namespace

std::vector<std::string> close_names(std::string_view word, const std::vector<std::string>& known) {
    std::vector<std::pair<std::size_t, std::string>> scored;
    if (word.size() > kMaxWord) return {};
    const std::string w = lower(word);
    for (const auto& name : known)
        if (std::size_t d = closeness(w, lower(name)); d != std::string::npos) scored.emplace_back(d, name);
    std::stable_sort(scored.begin(), scored.end(), [](auto& x, auto& y) { return x.first < y.first; });
    std::vector<std::string> out;
    for (std::size_t i = 0; i < scored.size() && i < 3; ++i) out.push_back(scored[i].second);
    return out;
}

std::string did_you_mean(std::string_view word, const std::vector<std::string>& known) {
    auto names = close_names(word, known);
    if (names.empty()) return "";
    std::string text = "; did you mean ";
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "\"" : i + 1 == names.size() ? " or \"" : ", \"") + names[i] + "\"";
    return text + "?";
}

} // namespace engine
