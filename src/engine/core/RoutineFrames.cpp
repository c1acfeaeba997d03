#include "engine/core/RoutineFrames.h"

#include <mutex>
#include <new>

namespace engine::routine_frames {
namespace {

constexpr std::size_t kGrain = 64;   // frames are kept in sizes of whole steps of this (bytes)
constexpr std::size_t kSizes = 32;   // up to 2 KiB; larger frames come and go on the heap
constexpr int kMadeAtStart = 4;      // frames of each size made at start-up (about 127 KiB in all)

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeep = false;
#else
constexpr bool kKeep = true;
#endif

struct FreeFrame {
    FreeFrame* next;
};

struct Lists {
    std::mutex lock; // engines of other threads (tests) may start routines too
    FreeFrame* free[kSizes] = {};
};

// The first routines of each size take frames made before any scene, not the heap in play.
Lists* made_at_start() {
    auto* l = new Lists;
    for (std::size_t size = 1; kKeep && size < kSizes; ++size)
        for (int i = 0; i < kMadeAtStart; ++i) l->free[size] = new (::operator new(size * kGrain)) FreeFrame{l->free[size]};
    return l;
}

Lists& lists() {
    static Lists& l = *made_at_start(); // never destroyed: routines of engines that outlive it give back
    return l;
}

[[maybe_unused]] const Lists& kFilled = lists(); // at program start

std::size_t size_of(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain; }

} // namespace

void* take(std::size_t bytes) {
    const std::size_t size = size_of(bytes);
    if (!kKeep || size >= kSizes) return ::operator new(bytes);
    Lists& l = lists();
    {
        std::lock_guard<std::mutex> hold(l.lock);
        if (FreeFrame* f = l.free[size]) {
            l.free[size] = f->next;
            return f;
        }
    }
    return ::operator new(size * kGrain);
}

void give(void* frame, std::size_t bytes) noexcept {
    const std::size_t size = size_of(bytes);
    if (!kKeep || size >= kSizes) return ::operator delete(frame);
    Lists& l = lists();
    std::lock_guard<std::mutex> hold(l.lock);
    l.free[size] = new (frame) FreeFrame{l.free[size]};
}

} // namespace engine::routine_frames
