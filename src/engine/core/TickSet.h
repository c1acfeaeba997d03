#pragma once
// Which slots of a scene's component list run each kind of tick: a bit a slot for each kind, so
// a pass finds the few components that run among the many that do not (a scene of fifteen
// levels holds thousands that sleep on inactive levels) sixty-four slots at a time.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class TickSet {
public:
    static constexpr int kKinds = 4; ///< update, fixed update, late update, paused update

    /// Slots in the set; new ones run nothing.
    std::size_t size() const { return size_; }
    void resize(std::size_t slots) {
        size_ = slots;
        for (auto& bits : bits_) bits.resize((slots + 63) / 64, 0);
        // Bits past the end of a shrunk set must not read as running.
        if (slots % 64 != 0)
            for (auto& bits : bits_) bits.back() &= (std::uint64_t(1) << (slots % 64)) - 1;
    }
    /// Slot `slot` runs the kinds whose bits are set in `kinds` (bit k: kind k) and no others.
    void set(std::size_t slot, std::uint8_t kinds) {
        const std::uint64_t bit = std::uint64_t(1) << (slot % 64);
        for (int k = 0; k < kKinds; ++k) {
            std::uint64_t& word = bits_[k][slot / 64];
            word = (kinds >> k) & 1 ? word | bit : word & ~bit;
        }
    }
    /// The first slot from `slot` on that runs kind `kind`; size() when none does.
    std::size_t next(std::size_t slot, int kind) const {
        const std::vector<std::uint64_t>& bits = bits_[kind];
        std::size_t w = slot / 64;
        if (w >= bits.size()) return size_;
        std::uint64_t word = bits[w] & (~std::uint64_t(0) << (slot % 64));
        while (word == 0) {
            if (++w == bits.size()) return size_;
            word = bits[w];
        }
        return w * 64 + static_cast<std::size_t>(std::countr_zero(word));
    }

private:
    std::array<std::vector<std::uint64_t>, kKinds> bits_;
    std::size_t size_ = 0;
};

} // namespace engine
