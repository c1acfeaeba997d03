/*
 * Aims two linked nodes at each other in late_update.
 */
#include "game/vehicles/KinematicP.h"

namespace game::vehicles {

void KinematicP::late_update() {
    engine::Node* a = Stan_1.get();
    engine::Node* b = Stan_2.get();
    if (!a || !b) return;
    // Turning a node about its own origin leaves its position alone, so the second call still aims
    // at the right point.
    a->look_at(b->position(), a->up());
    b->look_at(a->position(), b->up());
}

void KinematicP::describe(engine::TypeBuilder<KinematicP>& t) {
    t.field("Stan_1", &KinematicP::Stan_1);
    t.field("Stan_2", &KinematicP::Stan_2);
    t.hidden("_stan_1_pos", &KinematicP::_stan_1_pos);
    t.hidden("_stan_2_pos", &KinematicP::_stan_2_pos);
}

} // namespace game::vehicles
