#pragma once
// Where the sun's shadow map can hold shade: a coarse grid over the map's square (coordinates
// 0..1 on both sides) marking the cells that casters cover. Seen from the sun, a caster shades
// only what lies behind it, at the same place in the map, so a receiver clear of every marked
// cell needs no shadow lookups (the costliest part of a pixel on a software rasteriser).
#include <array>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

class ShadeGrid {
public:
    static constexpr int kCells = 64; ///< cells per side

    /// Forgets every caster.
    void clear() { rows_.fill(0); }
    /// Marks the cells under a disc at map position `centre` of `radius` (map units).
    void add(vec2 centre, float radius);
    /// Whether a disc at map position `centre` of `radius` touches a marked cell.
    bool touches(vec2 centre, float radius) const;

private:
    struct Span {
        int first = 0, last = -1; ///< cells, inclusive; empty when last < first
    };
    /// The cells a disc's extent from `low` to `high` overlaps, clamped to the grid.
    static Span span(float low, float high);
    /// The bits of the cells of `columns` in one row.
    static std::uint64_t mask(Span columns);

    std::array<std::uint64_t, kCells> rows_{};
};

} // namespace engine
