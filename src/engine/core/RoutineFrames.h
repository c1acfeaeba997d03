#pragma once
// Where routines keep their coroutine frames: a frame whose routine ended goes back to a list of
// frames of its size, and the next routine of that size takes it, so starting a routine in play
// (an indicator, an engine start) allocates nothing once one of its size has run before; a few
// frames of every size up to 2 KiB are made at program start, so the first ones do not either.
// Sanitizer builds take every frame from the heap, so a frame used after its end still shows.
#include <cstddef>

namespace engine::routine_frames {

/// A frame of at least `bytes`.
void* take(std::size_t bytes);
/// Gives back a frame that take(bytes) returned.
void give(void* frame, std::size_t bytes) noexcept;

} // namespace engine::routine_frames
