/*
 * Groups draws by key in two passes: add() assigns each draw to a batch and counts it, then
 * finish() copies the values into one contiguous run per batch.
 */
#include "engine/render/gl/DrawBatches.h"

#include <algorithm>

namespace engine::gl {

void DrawBatches::clear() {
    batches_.clear();
    open_.clear();
    entries_.clear();
}

void DrawBatches::add(Key key, const DrawValues& values) {
    key.textured = DrawValues::textured(values.packed.data());
    auto open = std::find_if(open_.begin(), open_.end(), [&](int b) { return batches_[static_cast<std::size_t>(b)].key == key; });
    if (open == open_.end()) {
        batches_.push_back({key, 0, 0});
        open = open_.insert(open_.end(), static_cast<int>(batches_.size() - 1));
    }
    int index = *open;
    entries_.push_back({index, values});
    // A full batch stops being open, so the next draw with its key starts another.
    if (++batches_[static_cast<std::size_t>(index)].count == DrawValues::kInstances) open_.erase(open); // full
}

void DrawBatches::finish() {
    int first = 0;
    // Counts 3 and 2 give firsts 0 and 3. The count then restarts as the write position below and
    // climbs back to its old value.
    for (Batch& b : batches_) b.first = first, first += b.count, b.count = 0;
    values_.resize(entries_.size(), DrawValues(mat4(1.0f), glm::mat3(1.0f), {}));
    for (const Entry& e : entries_) {
        Batch& b = batches_[static_cast<std::size_t>(e.batch)];
        values_[static_cast<std::size_t>(b.first + b.count++)] = e.values;
    }
}

} // namespace engine::gl
