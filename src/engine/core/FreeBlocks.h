#pragma once
// Blocks of memory kept for reuse: a block given back goes to a list of blocks of its size (whole
// steps of 64 bytes, up to 2 KiB) and the next take of that size gets it, so what comes and goes
// in play (a routine's coroutine frame, a component added at run time and its life token) takes no
// heap once a block of its size is free. A few blocks of every size are made at program start and
// made up again after each scene load (top_up), so the first ones in play do not either. Blocks
// are kept once made, for the next scene. Sanitizer builds take every block from the heap, so a
// block used after its end still shows.
#include <cstddef>
#include <string>

namespace engine::free_blocks {

/// A block of at least `bytes`.
void* take(std::size_t bytes);
/// Gives back a block that take(bytes) returned.
void give(void* block, std::size_t bytes) noexcept;
/// Makes blocks until every size has a few free again (done after a scene load).
void top_up();

/// A standard allocator on the blocks (the life tokens' shared state).
template <class T> struct Allocator {
    using value_type = T;
    Allocator() = default;
    template <class U> Allocator(const Allocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { give(p, n * sizeof(T)); }
    template <class U> bool operator==(const Allocator<U>&) const { return true; }
};

/// A text kept in the blocks (a routine's name).
using String = std::basic_string<char, std::char_traits<char>, Allocator<char>>;

} // namespace engine::free_blocks
