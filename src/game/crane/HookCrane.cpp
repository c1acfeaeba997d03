#include "game/crane/HookCrane.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ConstantForce.h"
#include "game/crane/CraneController.h"

namespace game::crane {

namespace {

constexpr engine::vec3 kHookForce{0.0f, 0.01f, 0.0f}; // world force on the released hook (N), the same both ways

} // namespace

// A hook that hangs on no joint (stowed) has nothing to write; the rope length waits in limitHook
// for the next step after a release. The physics layer holds a negative limit at 0.
void HookCrane::UpDownHook() {
    if (auto* joint = object().get_component<engine::ConfigurableJoint>())
        joint->linear_limit = {craneControllerScript->limitHook, 0.0f, 0.0f};
    Imp();
}

void HookCrane::Imp() {
    if (auto* force = object().get_component<engine::ConstantForce>()) force->force = kHookForce;
}

void HookCrane::describe(engine::TypeBuilder<HookCrane>& t) {
    t.required("craneControllerScript", &HookCrane::craneControllerScript);
    t.op("UpDownHook", &HookCrane::UpDownHook);
    t.op("Imp", &HookCrane::Imp);
}

} // namespace game::crane
