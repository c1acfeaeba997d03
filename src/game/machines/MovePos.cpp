/*
 * Moves the section one step per frame for each button flag or key pair that is held, through a
 * helper shared with MovePos2.
 */
#include "game/machines/MovePos.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game::machines {

void slide_towards(engine::Node& node, engine::vec3 end, float speed, float dt) {
    node.set_local_position(engine::move_towards(node.local_position(), end, speed * dt));
}

void MovePos::update() {
    const engine::Input& in = input();
    // Button and keys add up: extending with both at speed 2 and a delta of 0.1 moves 0.4, not
    // 0.2.
    if (uzat) birincikoluzalt();
    if (kisalt) birincikolkisalt();
    if (in.held(KeyAB) && in.held(KeyFOR)) birincikoluzalt();
    if (in.held(KeyAB) && in.held(KeyBAK)) birincikolkisalt();
}

void MovePos::birincikoluzalt() { slide_towards(*target, forwardPos, speed, time().delta); }
void MovePos::birincikolkisalt() { slide_towards(*target, rearPos, speed, time().delta); }

} // namespace game::machines
