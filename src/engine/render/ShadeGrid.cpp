/*
 * Marks and tests discs on a bit grid, one 64-bit word per row. Both operations widen a disc to
 * its bounding square, so discs that are apart may count as touching, but an overlap inside the
 * map is not missed.
 */
#include "engine/render/ShadeGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

ShadeGrid::Span ShadeGrid::span(float low, float high) {
    if (!(high >= 0.0f && low < 1.0f)) return {}; // outside the map (or not a number)
    auto cell = [](float u) { return std::clamp(static_cast<int>(std::floor(u * kCells)), 0, kCells - 1); };
    return {cell(low), cell(high)};
}

std::uint64_t ShadeGrid::mask(Span columns) {
    if (columns.last < columns.first) return 0;
    int count = columns.last - columns.first + 1;
    // Shifting a 64-bit value by 64 is undefined, so a full row is handled apart. Columns 2 to 4
    // give count 3, ones 7 and mask 28.
    std::uint64_t ones = count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
    return ones << columns.first;
}

void ShadeGrid::add(vec2 centre, float radius) {
    Span rows = span(centre.y - radius, centre.y + radius);
    std::uint64_t columns = mask(span(centre.x - radius, centre.x + radius));
    for (int r = rows.first; r <= rows.last; ++r) rows_[static_cast<std::size_t>(r)] |= columns;
}

bool ShadeGrid::touches(vec2 centre, float radius) const {
    Span rows = span(centre.y - radius, centre.y + radius);
    std::uint64_t columns = mask(span(centre.x - radius, centre.x + radius));
    for (int r = rows.first; r <= rows.last; ++r)
        if (rows_[static_cast<std::size_t>(r)] & columns) return true;
    return false;
}

} // namespace engine
