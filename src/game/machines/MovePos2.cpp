/*
 * Steps two sections per frame from one key pair, using MovePos's helper so both stop exactly on
 * their ends.
 */
#include "game/machines/MovePos2.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/machines/MovePos.h"

namespace game::machines {

void MovePos2::update() {
    const engine::Input& in = input();
    // With both directions held the two steps cancel in mid-travel. From the extended end the
    // first step does nothing and the second moves back.
    if (in.held(KeyAB) && in.held(KeyFOR)) slide(forwardPos, forwardPosB);
    if (in.held(KeyAB) && in.held(KeyBAK)) slide(rearPos, rearPosB);
}

// The speed is shared, not the duration: at speed 1, sections 2 and 3 units from their ends arrive
// after 2 and 3 seconds.
void MovePos2::slide(engine::vec3 end, engine::vec3 endB) {
    slide_towards(*target, end, speed, time().delta);
    slide_towards(*targetB, endB, speed, time().delta);
}

void MovePos2::describe(engine::TypeBuilder<MovePos2>& t) {
    t.required("targetB", &MovePos2::targetB);
    t.required("target", &MovePos2::target);
    t.field("speed", &MovePos2::speed);
    t.field("KeyFOR", &MovePos2::KeyFOR);
    t.field("KeyAB", &MovePos2::KeyAB);
    t.field("KeyBAK", &MovePos2::KeyBAK);
    t.field("forwardPos", &MovePos2::forwardPos);
    t.field("rearPos", &MovePos2::rearPos);
    t.field("forwardPosB", &MovePos2::forwardPosB);
    t.field("rearPosB", &MovePos2::rearPosB);
}

} // namespace game::machines
