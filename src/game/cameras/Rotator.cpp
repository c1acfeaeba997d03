/*
 * Turns its node by a step scaled with frame time: dir.y 1 at speed 100 over 0.02 s gives 2
 * degrees.
 */
#include "game/cameras/Rotator.h"

#include "engine/core/Time.h"

namespace game::cameras {

void Rotator::start() { target = &node(); }

void Rotator::update() {
    if (auto* n = target.get()) n->rotate(dir * speed * time().delta);
}

void Rotator::describe(engine::TypeBuilder<Rotator>& t) {
    t.field("dir", &Rotator::dir);
    t.field("speed", &Rotator::speed);
    t.hidden("target", &Rotator::target);
}

} // namespace game::cameras
