#include "engine/physics/BulletBlocks.h"

#include <LinearMath/btAlignedAllocator.h>
#include <cstddef>
#include <cstring>

#include "engine/core/FreeBlocks.h"

namespace engine::bullet_blocks {
namespace {

// Bullet gives back a block without its size: the size is kept in front of the block, in a
// header as long as Bullet's alignment so what follows stays aligned.
constexpr std::size_t kHeader = 16;

void* take(std::size_t bytes) {
    auto* block = static_cast<unsigned char*>(free_blocks::take(bytes + kHeader));
    const std::size_t size = bytes + kHeader;
    std::memcpy(block, &size, sizeof size);
    return block + kHeader;
}

void give(void* memory) {
    if (!memory) return;
    unsigned char* block = static_cast<unsigned char*>(memory) - kHeader;
    std::size_t size = 0;
    std::memcpy(&size, block, sizeof size);
    free_blocks::give(block, size);
}

bool install() {
    btAlignedAllocSetCustom(take, give);
    return true;
}

const bool kInstalled = install(); // at program start

} // namespace

bool installed() { return kInstalled; }

} // namespace engine::bullet_blocks
