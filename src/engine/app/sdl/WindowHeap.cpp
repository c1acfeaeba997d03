/*
 * Sets glibc's mmap and trim thresholds, which also stops their automatic adjustment.
 */
#include "engine/app/sdl/WindowHeap.h"

#include <malloc.h>

namespace engine {

void keep_window_heap_small() {
    mallopt(M_MMAP_THRESHOLD, kWindowOwnPagesBytes);
    mallopt(M_TRIM_THRESHOLD, kWindowTrimBytes);
}

} // namespace engine
