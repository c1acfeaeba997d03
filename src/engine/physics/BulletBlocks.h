#pragma once
// Bullet's memory comes from the kept blocks (engine/core/FreeBlocks): what Bullet makes and drops
// in play (a body rebuilt when its centre of mass is set, a trailer's bodies when it is shown, a
// pair's collision algorithm, a joint) takes no heap once a block of its size is free, and
// whatever does reach the heap goes through operator new like the rest of the game's. Bullet is
// pointed at the blocks at program start, before any of its objects is made.
namespace engine::bullet_blocks {

/// True: Bullet allocates from the blocks (set at program start).
bool installed();

} // namespace engine::bullet_blocks
