#pragma once
// Counts every heap allocation of the benchmark program: include this header in exactly one
// source of a benchmark and read allocation_count() before and after the measured part.
// Bullet's allocations count too: the engine gives Bullet kept blocks (engine/physics/BulletBlocks),
// and a block that is not kept yet comes from operator new.
// To find where they come from, set BOOMYARD_ALLOC_TRACE=1 and call trace(true) before the part
// (trace(false) after): each allocation in it prints a backtrace to stderr (module+offset lines,
// for `addr2line -f -C -e BINARY OFFSET`).
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <new>
#include <unistd.h>

namespace bench {
inline std::atomic<long> g_allocations{0};
inline bool g_tracing = false; ///< trace(true) and tracing was asked for
inline bool g_in_trace = false; ///< a backtrace is being printed (it must not trace itself)
inline long allocation_count() { return g_allocations.load(std::memory_order_relaxed); }

/// From now on, prints where each allocation comes from while `on` and BOOMYARD_ALLOC_TRACE is set.
inline void trace(bool on) {
    static const bool asked = [] {
        void* warm[1];
        backtrace(warm, 1); // loads the unwinder now, not inside a traced allocation
        return std::getenv("BOOMYARD_ALLOC_TRACE") != nullptr;
    }();
    g_tracing = on && asked;
}

inline void trace_allocation(std::size_t n) {
    if (!g_tracing || g_in_trace) return;
    g_in_trace = true;
    void* frames[24];
    const int depth = backtrace(frames, 24);
    std::fprintf(stderr, "allocation of %zu bytes:\n", n);
    backtrace_symbols_fd(frames + 1, depth - 1, STDERR_FILENO);
    g_in_trace = false;
}
} // namespace bench

// The replacement pair below is matched; GCC cannot see that through malloc/free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    bench::trace_allocation(n);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
