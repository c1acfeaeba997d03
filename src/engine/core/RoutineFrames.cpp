#include "engine/core/RoutineFrames.h"

#include <mutex>
#include <new>

namespace engine::routine_frames {
namespace {

constexpr std::size_t kGrain = 64;   // frames are kept in sizes of whole steps of this (bytes)
constexpr std::size_t kSizes = 32;   // up to 2 KiB; larger frames come and go on the heap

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

Lists& lists() {
    static Lists& l = *new Lists; // never destroyed: routines of engines that outlive it give back
    return l;
}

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
