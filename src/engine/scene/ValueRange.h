#pragma once
// The sane bounds of a scene value: a field declared `.within(lo, hi)` in its table, or an
// object's scale, refuses any number outside them (each number of a vector), so an absurd file
// gets a clear error instead of a world that runs into NaN.
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

struct ValueRange {
    double lo; ///< smallest accepted number
    double hi; ///< largest accepted number
};

/// Empty when every number in `j` (a number or an array of numbers) lies in `range`, else the
/// reason. Values of other kinds pass; their codec refuses them.
std::string out_of_range(const nlohmann::json& j, ValueRange range);

/// Every number of an object's "scale".
inline constexpr ValueRange kScaleRange{-1e4, 1e4};

} // namespace engine
