/*
 * Checks a number, or each number of an array, against inclusive bounds and words the refusal.
 */
#include "engine/scene/ValueRange.h"

#include <cstdio>

namespace engine {
namespace {

std::string number_text(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

} // namespace

std::string out_of_range(const nlohmann::json& j, ValueRange range) {
    const bool many = j.is_array();
    // A lone value is wrapped in a one-element array so both shapes share the loop.
    for (const auto& v : many ? j : nlohmann::json::array({j})) {
        if (!v.is_number()) continue;
        const double d = v.get<double>();
        // Asking whether d is inside also refuses NaN, whose comparisons are false.
        if (d >= range.lo && d <= range.hi) continue;
        return std::string(many ? "each number must be" : "must be") + " from " + number_text(range.lo) + " to " +
               number_text(range.hi) + ", got " + number_text(d);
    }
    return "";
}

} // namespace engine
