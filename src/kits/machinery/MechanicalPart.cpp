/*
 * Turns a movement input into a part's local rotation, and on start applies the stored input again
 * so that the pose agrees with it.
 */
#include "kits/machinery/MechanicalPart.h"

#include "engine/core/Node.h"

namespace kits::machinery {

void MechanicalPart::set_movement(float input) {
    // The clamped value is what gets stored, so callers may overshoot; between 0 and 50 degrees,
    // an input of 0.5 gives 25.
    movement_ = engine::clamp(input, 0.0f, 1.0f);
    node().set_local_euler(restAngles + (movedAngles - restAngles) * movement_);
}

void MechanicalPart::start() { set_movement(movement_); }

void MechanicalPart::describe(engine::TypeBuilder<MechanicalPart>& t) {
    t.field("restAngles", &MechanicalPart::restAngles);
    t.field("movedAngles", &MechanicalPart::movedAngles);
    t.property("movement", &MechanicalPart::movement, &MechanicalPart::set_movement);
}

} // namespace kits::machinery
