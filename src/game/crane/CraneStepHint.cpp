/*
 * Chooses the next-step hint from the state of the scene and hands it to the key prompt when it
 * changes. Each late_update() works the step out afresh: step() deals with the level's own first
 * task and the engines, and passes to crane_step() once the carrier is running. Nothing is
 * remembered but the step last shown, so the hints also go backwards when the player undoes
 * something.
 */
#include "game/crane/CraneStepHint.h"

#include "engine/physics/RigidBody.h"
#include "game/controls/KeyPrompt.h"
#include "game/crane/CraneController.h"
#include "game/vehicles/CarControllerCrane.h"
#include "game/vehicles/CarControllerTruck.h"

namespace game::crane {

namespace {

constexpr float kSetTolerance = 0.02f; // an outrigger part this close to its end counts as set, m

// One line per step after the level's own, in the order of CraneStepHint::Step; {Type.field}
// names the key bound to that action, {keys|pad} reads by the device in use.
constexpr const char* kHints[] = {
    "Press CARRIER to start the crane carrier, or TRUCK to drive the truck",
    "Press CARRIER to start the crane carrier, then drive it to the site",
    "Press CARRIER to start the crane carrier",
    "Drive with {W A S D|the triggers and the left stick}; back up to the trailer and press "
    "{KeyController.joinTrailer} to couple",
    "Drive to the site, then press {KeyController.onOffCrane} or CRANE ON for crane work",
    "Press {KeyController.onOffCrane} or CRANE ON for crane work",
    "Set the outriggers: hold BEAMS OUT, then LEGS DOWN",
    "Lower, retract and slew the boom back over the hook to release it",
    "Release the hook with {KeyController.onOffHook} or RELEASE",
    "Slew {KeyController.rotationCraneRight}/{KeyController.rotationCraneLeft}, boom {KeyController.arrowDown}/"
    "{KeyController.arrowUp}, telescope and rope on the panel; {KeyController.onOffHook} stows at 0 0 0",
};

bool at(const engine::Weak<engine::Node>& part, engine::vec3 end) {
    return glm::length(part->local_position() - end) <= kSetTolerance;
}

} // namespace

void CraneStepHint::late_update() {
    const Step now = step();
    // shown_ starts as Count, which step() does not return, so the first hint is always written.
    // While keyPrompt is unset shown_ stays unchanged, and the hint is still written once there is
    // a prompt.
    if (now == shown_ || !keyPrompt) return;
    shown_ = now;
    if (now == Step::First) keyPrompt->show(firstHint);
    else if (now == Step::WorkCrane && !workHint.empty()) keyPrompt->show(workHint);
    else keyPrompt->show(kHints[static_cast<int>(now) - 1]);
}

// The order of the tests sets the priority: an unfinished first task hides everything else, and a
// running truck wins over a running carrier. A running carrier without a crane falls through to
// the start hints.
CraneStepHint::Step CraneStepHint::step() const {
    if (firstDone && !firstDone->active()) return Step::First;
    const vehicles::CarControllerTruck* truck = carControllerTruck.get();
    if (truck && truck->enabled()) return Step::DriveTruck;
    const vehicles::CarControllerCrane* carrier = carControllerCrane.get();
    const CraneController* crane = craneControllerScript.get();
    if (carrier && carrier->enabled() && crane) return crane_step(*crane);
    if (truck) return Step::StartEngine;
    return atSite ? Step::StartCarrierHere : Step::StartCarrier;
}

CraneStepHint::Step CraneStepHint::crane_step(const CraneController& crane) const {
    const auto* hook = crane.hook ? crane.hook->get_component<engine::RigidBody>() : nullptr;
    // A non-kinematic hook is off its rest point. This is tested before the crane switch and the
    // outriggers, so the working hint stays up even if either changes while the hook hangs free.
    if (hook && !hook->is_kinematic()) return Step::WorkCrane;
    if (!crane.onOffCrane_Bool) return atSite ? Step::CraneWorkHere : Step::CraneWorkOn;
    if (!outriggers_set(crane)) return Step::Outriggers;
    return crane.rope_hangs_from_head() ? Step::ReleaseHook : Step::MoveBoomBack;
}

// All eight parts must be at their ends; one leg still moving keeps the outrigger hint on screen.
bool CraneStepHint::outriggers_set(const CraneController& c) {
    return at(c.rackFL, c.uPRackFL) && at(c.rackFR, c.uPRackFR) && at(c.rackBL, c.uPRackBL) && at(c.rackBR, c.uPRackBR) &&
           at(c.supportFL, c.forSupportFL) && at(c.supportFR, c.forSupportFR) && at(c.supportBL, c.forSupportBL) &&
           at(c.supportBR, c.forSupportBR);
}

void CraneStepHint::describe(engine::TypeBuilder<CraneStepHint>& t) {
    t.required("keyPrompt", &CraneStepHint::keyPrompt);
    t.field("craneControllerScript", &CraneStepHint::craneControllerScript);
    t.field("carControllerCrane", &CraneStepHint::carControllerCrane);
    t.field("carControllerTruck", &CraneStepHint::carControllerTruck);
    t.field("atSite", &CraneStepHint::atSite);
    t.field("firstHint", &CraneStepHint::firstHint);
    t.field("firstDone", &CraneStepHint::firstDone);
    t.field("workHint", &CraneStepHint::workHint);
}

} // namespace game::crane
