#pragma once
// The window build's allocator bars, set once at start (before the GL driver loads): freed
// memory goes back to the system as it goes, without a frame's own blocks being given back and
// faulted in again every frame. The game and the render benchmark set the same bars, so the
// benchmark draws with the allocator the game has.
namespace engine {

/// Blocks of at least this many bytes get pages of their own, so they go back to the system when
/// freed (pictures, buffers and shader builds come and go in such blocks; left to itself the
/// allocator raises this bar as they go, and the freed room stays resident). The software
/// rasteriser takes and frees a hundred or so 64 KiB blocks a frame for its draw lists: those stay
/// under the bar, since pages of their own would be mapped and faulted in anew every frame (at
/// 64 KiB some 2,000 page faults a frame, a third of level 6's frame rate).
inline constexpr int kWindowOwnPagesBytes = 256 * 1024;
/// A free top of the heap at least this large goes back to the system at once: more than what a
/// frame frees and takes again, so no frame gives its room back only to fault it in again.
inline constexpr int kWindowTrimBytes = 32 * 1024 * 1024;

/// Sets both bars (the headless runs keep the allocator's defaults).
void keep_window_heap_small();

} // namespace engine
