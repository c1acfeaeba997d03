#include "game/crane/CraneStepHint.h"

#include "engine/physics/RigidBody.h"
#include "game/crane/CraneController.h"
#include "game/vehicles/CarControllerCrane.h"
#include "game/vehicles/CarControllerTruck.h"

namespace game::crane {

namespace {

constexpr float kSetTolerance = 0.02f; // an outrigger part this close to its end counts as set, m

// One line per step, in the order of CraneStepHint::Step.
constexpr const char* kHints[] = {
    "Press CARRIER to start the crane carrier, or TRUCK to drive the truck",
    "Press CARRIER to start the crane carrier, then drive it to the site",
    "Drive with W A S D; back up to the trailer and press J to couple",
    "Drive to the site, then press K or CRANE ON for crane work",
    "Set the outriggers: hold BEAMS OUT, then LEGS DOWN",
    "Lower, retract and slew the boom back over the hook to release it",
    "Release the hook with G or RELEASE",
    "Slew Z/X, boom I/M, telescope Shift+U/N, rope Ctrl+U/N; G stows at 0 0 0",
};

bool at(const engine::Weak<engine::Node>& part, engine::vec3 end) {
    return glm::length(part->local_position() - end) <= kSetTolerance;
}

} // namespace

void CraneStepHint::late_update() {
    Step now = step();
    if (now == shown_) return;
    shown_ = now;
    hintText->text = kHints[static_cast<int>(now)];
}

CraneStepHint::Step CraneStepHint::step() const {
    const vehicles::CarControllerTruck* truck = carControllerTruck.get();
    if (truck && truck->enabled()) return Step::DriveTruck;
    const vehicles::CarControllerCrane* carrier = carControllerCrane.get();
    const CraneController* crane = craneControllerScript.get();
    if (!carrier || !carrier->enabled() || !crane) return truck ? Step::StartEngine : Step::StartCarrier;
    return crane_step(*crane);
}

CraneStepHint::Step CraneStepHint::crane_step(const CraneController& crane) const {
    const auto* hook = crane.hook ? crane.hook->get_component<engine::RigidBody>() : nullptr;
    if (hook && !hook->is_kinematic()) return Step::WorkCrane;
    if (!crane.onOffCrane_Bool) return Step::CraneWorkOn;
    if (!outriggers_set(crane)) return Step::Outriggers;
    return crane.rope_hangs_from_head() ? Step::ReleaseHook : Step::MoveBoomBack;
}

bool CraneStepHint::outriggers_set(const CraneController& c) {
    return at(c.rackFL, c.uPRackFL) && at(c.rackFR, c.uPRackFR) && at(c.rackBL, c.uPRackBL) && at(c.rackBR, c.uPRackBR) &&
           at(c.supportFL, c.forSupportFL) && at(c.supportFR, c.forSupportFR) && at(c.supportBL, c.forSupportBL) &&
           at(c.supportBR, c.forSupportBR);
}

void CraneStepHint::describe(engine::TypeBuilder<CraneStepHint>& t) {
    t.required("hintText", &CraneStepHint::hintText);
    t.field("craneControllerScript", &CraneStepHint::craneControllerScript);
    t.field("carControllerCrane", &CraneStepHint::carControllerCrane);
    t.field("carControllerTruck", &CraneStepHint::carControllerTruck);
}

} // namespace game::crane
