#include "game/crane/HookButtonsCrane.h"

#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "game/crane/CraneController.h"

namespace game::crane {

void HookButtonsCrane::late_update() {
    const engine::SceneObject* h = hook.get();
    const auto* body = h ? h->get_component<engine::RigidBody>() : nullptr;
    bool stowed = !body || body->is_kinematic();
    releaseButton->set_active(stowed);
    stowButton->set_active(!stowed);
    if (stowed) offer_release();
}

void HookButtonsCrane::offer_release() const {
    const CraneController* crane = craneControllerScript.get();
    if (auto* button = releaseButton->get_component<engine::Button>())
        button->interactable = !crane || crane->rope_hangs_from_head();
}

void HookButtonsCrane::describe(engine::TypeBuilder<HookButtonsCrane>& t) {
    t.field("hook", &HookButtonsCrane::hook);
    t.required("releaseButton", &HookButtonsCrane::releaseButton);
    t.required("stowButton", &HookButtonsCrane::stowButton);
    t.field("craneControllerScript", &HookButtonsCrane::craneControllerScript);
}

} // namespace game::crane
