/*
 * Turns the part from a stored copy of its Euler angles, read once at start. Each frame orders the
 * limits, then takes a step for every button or key pair held; a step changes one angle of the
 * copy and writes the whole rotation to the part.
 */
#include "game/machines/RotatePosA.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace game::machines {

void RotatePosA::start() { myRotation = target->local_euler(); }

void RotatePosA::update() {
    // Runs before the steps because clamp needs its lower bound first: limits of 40 and -10 become
    // -10 and 40.
    if (minValue > maxValue) std::swap(minValue, maxValue);
    if (ucac) ucacma();
    if (uckapat) uckapatma();
    const engine::Input& in = input();
    if (in.held(KeyAB) && in.held(KeyFOR)) ucacma();
    if (in.held(KeyAB) && in.held(KeyBAK)) uckapatma();
}

void RotatePosA::ucacma() { step(+1.0f); }
void RotatePosA::uckapatma() { step(-1.0f); }

// Returns a reference so that step() changes myRotation in place; any value other than Y or Z
// turns x.
float& RotatePosA::turned() {
    switch (myRotAxis) {
    case RotAxis::YAxis: return myRotation.y;
    case RotAxis::ZAxis: return myRotation.z;
    default: return myRotation.x;
    }
}

void RotatePosA::step(float sign) {
    float& angle = turned();
    // At 44 degrees with speed 60 and a delta of 0.05 the step is 3, and a maximum of 45 gives 45.
    angle = engine::clamp(angle + sign * speed * time().delta, minValue, maxValue);
    target->set_local_rotation(engine::euler(myRotation));
}

void RotatePosA::describe(engine::TypeBuilder<RotatePosA>& t) {
    t.field("KeyFOR", &RotatePosA::KeyFOR);
    t.field("KeyAB", &RotatePosA::KeyAB);
    t.field("KeyBAK", &RotatePosA::KeyBAK);
    t.field("speed", &RotatePosA::speed);
    t.field("minValue", &RotatePosA::minValue);
    t.field("maxValue", &RotatePosA::maxValue);
    t.hidden("myRotation", &RotatePosA::myRotation);
    t.required("target", &RotatePosA::target);
    t.hidden("ucac", &RotatePosA::ucac);
    t.hidden("uckapat", &RotatePosA::uckapat);
    t.field("myRotAxis", &RotatePosA::myRotAxis);
    t.op("ucacbuton", &RotatePosA::ucacbuton);
    t.op("ucacbutondur", &RotatePosA::ucacbutondur);
    t.op("uckapatbuton", &RotatePosA::uckapatbuton);
    t.op("uckapatbutondur", &RotatePosA::uckapatbutondur);
    t.op("ucacma", &RotatePosA::ucacma);
    t.op("uckapatma", &RotatePosA::uckapatma);
}

} // namespace game::machines
