/*
 * Turns a machine's arm and bucket within angle limits while keys are held. The start method
 * copies the nodes' local angles into armRot and plateRot, the steps change those copies, and
 * apply writes them back to the nodes.
 */
#include "game/machines/ArmAndBucket.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game::machines {

namespace {

bool within(float v, float lo, float hi) { return lo <= v && v <= hi; }

} // namespace

void ArmAndBucket::start() {
    armRot = arm->local_euler();
    plateRot = plate->local_euler();
}

bool ArmAndBucket::arm_step(float sign) {
    float turn = sign * armSpeed * time().delta;
    // A step past a limit is refused whole, not shortened: at 44 with a maximum of 45, a turn of 2
    // leaves the arm at 44.
    if (!within(armRot.z + turn, minArmAngle, maxArmAngle)) return false;
    armRot.z += turn;
    plateRot.z -= turn;
    turn_linked(-turn);
    return true;
}

// The linked part follows a bucket step at the arm's rate, not the bucket's.
bool ArmAndBucket::bucket_step(float sign) {
    float turn = sign * plateSpeed * time().delta;
    if (!within(plateRot.z + turn, minPlateAngle, maxPlateAngle)) return false;
    plateRot.z += turn;
    turn_linked(sign * armSpeed * time().delta);
    return true;
}

// The range test accepts nothing when its bounds are reversed, so swapped limits would block every
// step.
void ArmAndBucket::order_limits() {
    if (minArmAngle > maxArmAngle) std::swap(minArmAngle, maxArmAngle);
    if (minPlateAngle > maxPlateAngle) std::swap(minPlateAngle, maxPlateAngle);
}

void ArmAndBucket::keyboard() {
    // Backward is tried only when forward is not held or was refused at its limit.
    if (!(held(KeyAB1, KeyFOR1) && arm_step(+1.0f)) && held(KeyAB1, KeyBAK1)) arm_step(-1.0f);
    if (!(held(KeyAB2, KeyFOR2) && bucket_step(+1.0f)) && held(KeyAB2, KeyBAK2)) bucket_step(-1.0f);
}

void ArmAndBucket::apply() {
    arm->set_local_euler(armRot);
    plate->set_local_euler(plateRot);
}

bool ArmAndBucket::held(KeyCode modifier, KeyCode direction) const {
    return input().held(modifier) && input().held(direction);
}

} // namespace game::machines
