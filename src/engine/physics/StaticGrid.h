#pragma once
// The static scenery of a world in square cells over the ground (x, z), so that a ray finds the
// pieces it may meet in the cells under it instead of walking the broadphase's tree of every
// object. Wheel rays and ground probes are short and nearly vertical: a cell or two. Pieces that
// would fill too many cells (the ground itself) are in a list of their own that every ray reads.
#include <LinearMath/btVector3.h>
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

class btCollisionObject;

namespace engine {

class StaticGrid {
public:
    static constexpr float kCell = 4.0f;   ///< side of a cell (m)
    static constexpr int kMaxCells = 256;  ///< a piece over more cells is read by every ray
    static constexpr int kMaxRayCells = 16; ///< a ray over more cells is refused (the caller walks the tree)
    /// Bounds a piece may grow to in the broadphase beyond its own (m): the broadphase's margin.
    static constexpr float kSlack = 0.1f;

    /// Files every piece anew, by its bounds in the broadphase and those of where it is now (the
    /// broadphase catches up with a moved piece in the next step).
    void build(const std::vector<btCollisionObject*>& pieces);
    /// Calls `f(piece)` once for each piece that may meet the box `lo`..`hi`, and true; false
    /// (calling nothing) when the box covers more than kMaxRayCells cells.
    template <class F> bool visit(const btVector3& lo, const btVector3& hi, F&& f);

private:
    struct Span {
        int x0, z0, x1, z1;
        int cells() const { return (x1 - x0 + 1) * (z1 - z0 + 1); }
    };
    static Span span_of(const btVector3& lo, const btVector3& hi);
    static std::uint64_t key(int x, int z) { return (std::uint64_t(std::uint32_t(x)) << 32) | std::uint32_t(z); }
    /// The pieces of a cell, or nullptr.
    const std::vector<int>* cell(int x, int z) const;

    std::vector<btCollisionObject*> pieces_;
    std::vector<int> large_;                             // pieces over too many cells
    std::unordered_map<std::uint64_t, std::vector<int>> cells_;
    std::vector<std::uint32_t> seen_;                    // by piece: the visit that last saw it
    std::uint32_t visit_ = 0;
};

template <class F> bool StaticGrid::visit(const btVector3& lo, const btVector3& hi, F&& f) {
    const Span s = span_of(lo, hi);
    if (s.cells() > kMaxRayCells) return false;
    if (++visit_ == 0) std::fill(seen_.begin(), seen_.end(), visit_++); // wrapped round: forget every mark
    for (int i : large_) f(*pieces_[std::size_t(i)]);
    for (int x = s.x0; x <= s.x1; ++x)
        for (int z = s.z0; z <= s.z1; ++z)
            if (const std::vector<int>* list = cell(x, z))
                for (int i : *list)
                    if (std::exchange(seen_[std::size_t(i)], visit_) != visit_) f(*pieces_[std::size_t(i)]);
    return true;
}

} // namespace engine
