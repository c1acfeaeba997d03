/*
 * Ties a component to its scene through object_, which must be set before any accessor here is
 * used. Nothing is cached, so every call follows object_ to the scene and, for time, input and
 * prefs, on to its host.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"

namespace engine {

void Component::set_enabled(bool on) {
    // Setting the same value again ends here, so the scene is told only of real changes, after
    // enabled_ holds the new value.
    if (on == enabled_) return;
    enabled_ = on;
    scene().component_state_changed(*this);
}

bool Component::active_and_enabled() const { return enabled_ && object_->active() && !pending_destroy_; }

Node& Component::node() const { return object_->node(); }
Scene& Component::scene() const { return object_->scene(); }
Engine& Component::engine() const { return scene().engine(); }
const Time& Component::time() const { return scene().host().time(); }
Input& Component::input() const { return scene().host().input(); }
Prefs& Component::prefs() const { return scene().host().prefs(); }

void Component::start_routine(std::string_view name, Routine routine) {
    if (pending_destroy_) return;
    scene().routines().start(*this, name, std::move(routine));
}

void Component::stop_routines(std::string_view name) { scene().routines().stop(*this, name); }
void Component::stop_all_routines() { scene().routines().stop_all(*this); }

} // namespace engine
