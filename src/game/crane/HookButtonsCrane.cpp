/*
 * Reads the hook's rigid body to pick the release or the stow button, then asks the crane whether
 * the shown button may take presses. Showing and taking presses are separate: offer sets only the
 * Button's interactable flag, so a button can be on screen and still refuse presses.
 */
#include "game/crane/HookButtonsCrane.h"

#include "engine/physics/RigidBody.h"
#include "engine/ui/Button.h"
#include "game/crane/CraneController.h"

namespace game::crane {

void HookButtonsCrane::late_update() {
    const engine::SceneObject* h = hook.get();
    const auto* body = h ? h->get_component<engine::RigidBody>() : nullptr;
    // A hook without a rigid body counts as stowed too.
    bool stowed = !body || body->is_kinematic();
    releaseButton->set_active(stowed);
    stowButton->set_active(!stowed);
    const CraneController* crane = craneControllerScript.get();
    if (stowed) offer(*releaseButton, !crane || crane->rope_hangs_from_head());
    else offer(*stowButton, !crane || !crane->hook_carries_load());
    // Decided apart from the stowed state; this method sets only whether it takes presses, not
    // whether it shows.
    if (engine::SceneObject* unsling = unslingButton.get()) offer(*unsling, !crane || crane->hook_carries_load());
}

void HookButtonsCrane::offer(engine::SceneObject& button, bool takes_presses) {
    if (auto* b = button.get_component<engine::Button>()) b->interactable = takes_presses;
}

void HookButtonsCrane::describe(engine::TypeBuilder<HookButtonsCrane>& t) {
    t.field("hook", &HookButtonsCrane::hook);
    t.required("releaseButton", &HookButtonsCrane::releaseButton);
    t.required("stowButton", &HookButtonsCrane::stowButton);
    t.field("unslingButton", &HookButtonsCrane::unslingButton);
    t.field("craneControllerScript", &HookButtonsCrane::craneControllerScript);
}

} // namespace game::crane
