#include "engine/core/FreeBlocks.h"

#include <mutex>
#include <new>

namespace engine::free_blocks {
namespace {

constexpr std::size_t kGrain = 64; // blocks are kept in sizes of whole steps of this (bytes)
constexpr std::size_t kSizes = 32; // up to 2 KiB; larger blocks come and go on the heap
constexpr int kSpare = 8;          // free blocks of each size made up at start and after a load

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeep = false;
#else
constexpr bool kKeep = true;
#endif

struct FreeBlock {
    FreeBlock* next;
};

struct Lists {
    std::mutex lock; // engines of other threads (tests) take and give blocks too
    FreeBlock* free[kSizes] = {};
    int count[kSizes] = {};

    void push(std::size_t size, void* block) {
        free[size] = new (block) FreeBlock{free[size]};
        ++count[size];
    }
    // Every size up to kSpare free blocks (about 254 KiB in all when every list is empty).
    void make_up() {
        for (std::size_t size = 1; kKeep && size < kSizes; ++size)
            while (count[size] < kSpare) push(size, ::operator new(size * kGrain));
    }
};

Lists* made_at_start() {
    auto* l = new Lists;
    l->make_up();
    return l;
}

Lists& lists() {
    static Lists& l = *made_at_start(); // never destroyed: blocks of engines that outlive it come back
    return l;
}

[[maybe_unused]] const Lists& kFilled = lists(); // at program start

// A size of at least one step: an empty block still has to hold the list's link.
std::size_t size_of(std::size_t bytes) { return bytes == 0 ? 1 : (bytes + kGrain - 1) / kGrain; }

} // namespace

void* take(std::size_t bytes) {
    const std::size_t size = size_of(bytes);
    if (!kKeep || size >= kSizes) return ::operator new(bytes);
    Lists& l = lists();
    {
        std::lock_guard<std::mutex> hold(l.lock);
        if (FreeBlock* f = l.free[size]) {
            l.free[size] = f->next;
            --l.count[size];
            return f;
        }
    }
    return ::operator new(size * kGrain);
}

void give(void* block, std::size_t bytes) noexcept {
    const std::size_t size = size_of(bytes);
    if (!kKeep || size >= kSizes) return ::operator delete(block);
    Lists& l = lists();
    std::lock_guard<std::mutex> hold(l.lock);
    l.push(size, block);
}

void top_up() {
    Lists& l = lists();
    std::lock_guard<std::mutex> hold(l.lock);
    l.make_up();
}

} // namespace engine::free_blocks
