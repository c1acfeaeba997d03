#pragma once
// A list kept in insertion order whose removal takes constant time: a removed entry leaves a
// hole (nullptr) until compact(), which closes every hole in one pass. Each member keeps its own
// slot (its index in the list), set on add and updated by compact, so a removal never searches.
// Walks over items() skip the holes.
#include <cstddef>
#include <vector>

namespace engine {

template <class T> class SlotList {
public:
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    /// Adds `item` at the end and stores its index in `slot`, which the item keeps.
    /// Room for `count` items, holes included, without growing.
    void reserve(std::size_t count) { items_.reserve(count); }
    void add(T* item, std::size_t& slot) {
        slot = items_.size();
        items_.push_back(item);
    }
    /// Leaves a hole where `item` was; false when `slot` does not hold it.
    bool remove(const T* item, std::size_t& slot) {
        if (slot >= items_.size() || items_[slot] != item) return false;
        items_[slot] = nullptr;
        slot = kNoSlot;
        ++holes_;
        return true;
    }
    bool contains(const T* item, std::size_t slot) const { return slot < items_.size() && items_[slot] == item; }
    /// Closes the holes, keeping the order; `slot_of(item)` names the slot each item keeps.
    template <class SlotOf> void compact(SlotOf&& slot_of) {
        if (holes_ == 0) return;
        std::size_t n = 0;
        for (T* item : items_)
            if (item) {
                slot_of(*item) = n;
                items_[n++] = item;
            }
        items_.resize(n);
        holes_ = 0;
    }
    /// The entries in insertion order, holes included until compact().
    const std::vector<T*>& items() const { return items_; }
    /// Entries that are not holes.
    std::size_t size() const { return items_.size() - holes_; }
    void clear() {
        items_.clear();
        holes_ = 0;
    }

private:
    std::vector<T*> items_;
    std::size_t holes_ = 0;
};

} // namespace engine
