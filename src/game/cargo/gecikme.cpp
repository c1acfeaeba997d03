/*
 * Starts a routine with the component that waits kDelay seconds, then activates trailers if that
 * object still exists by then.
 */
#include "game/cargo/gecikme.h"

#include "engine/core/SceneObject.h"

namespace game::cargo {

void gecikme::start() { start_routine("show_later", show_later()); }

engine::Routine gecikme::show_later() {
    co_await engine::wait_seconds(kDelay);
    if (engine::SceneObject* t = trailers.get()) t->set_active(true);
}

void gecikme::describe(engine::TypeBuilder<gecikme>& t) { t.field("trailers", &gecikme::trailers); }

} // namespace game::cargo
