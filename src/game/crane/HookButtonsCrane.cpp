#include "game/crane/HookButtonsCrane.h"

#include "engine/physics/RigidBody.h"

namespace game::crane {

void HookButtonsCrane::late_update() {
    const engine::SceneObject* h = hook.get();
    const auto* body = h ? h->get_component<engine::RigidBody>() : nullptr;
    bool stowed = !body || body->is_kinematic();
    releaseButton->set_active(stowed);
    stowButton->set_active(!stowed);
}

void HookButtonsCrane::describe(engine::TypeBuilder<HookButtonsCrane>& t) {
    t.field("hook", &HookButtonsCrane::hook);
    t.required("releaseButton", &HookButtonsCrane::releaseButton);
    t.required("stowButton", &HookButtonsCrane::stowButton);
}

} // namespace game::crane
