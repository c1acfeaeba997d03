/*
 * Ties the shared steps into a frame, ordering the limits before the key steps are tested against
 * them.
 */
#include "game/machines/RotatePosC.h"

namespace game::machines {

void RotatePosC::update() {
    order_limits();
    keyboard();
    apply();
}

void RotatePosC::describe(engine::TypeBuilder<RotatePosC>& t) {
    describe_keys(t);
    describe_parts(t);
    describe_speeds(t);
}

} // namespace game::machines
