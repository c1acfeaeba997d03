/*
 * Adds a third part to the shared arm and bucket. Buttons and keys change only stored angles
 * during the frame, and apply() then writes all of them to the nodes, so several steps in one
 * frame show as a single move.
 */
#include "game/machines/RotatePosB.h"

namespace game::machines {

void RotatePosB::start() {
    ArmAndBucket::start();
    // Has to be read before the first update: apply() writes DetRot every frame, even without
    // input, and would otherwise set Det to zero angles.
    DetRot = Det->local_euler();
}

void RotatePosB::update() {
    // Each button has its own test, so opposite buttons held together both take their step.
    if (indir) anakolindir();
    if (kaldir) anakolkaldir();
    if (onkolindir) onkovaindir();
    if (onkolkaldir) onkovakaldir();
    order_limits();
    keyboard();
    apply();
}

void RotatePosB::apply() {
    ArmAndBucket::apply();
    Det->set_local_euler(DetRot);
}

void RotatePosB::describe(engine::TypeBuilder<RotatePosB>& t) {
    // The shared field table comes in pieces so that this class's own entries can sit between
    // them, Det after the keys and DetSpeed before the other speeds.
    describe_keys(t);
    t.required("Det", &RotatePosB::Det);
    describe_parts(t);
    t.hidden("DetRot", &RotatePosB::DetRot);
    t.field("DetSpeed", &RotatePosB::DetSpeed);
    describe_speeds(t);
    t.field("minDetAngle", &RotatePosB::minDetAngle);
    t.field("maxDetAngle", &RotatePosB::maxDetAngle);
    t.hidden("indir", &RotatePosB::indir);
    t.hidden("kaldir", &RotatePosB::kaldir);
    t.hidden("onkolindir", &RotatePosB::onkolindir);
    t.hidden("onkolkaldir", &RotatePosB::onkolkaldir);
    t.op("anakolkaldirbuton", &RotatePosB::anakolkaldirbuton);
    t.op("anakolkaldirdur", &RotatePosB::anakolkaldirdur);
    t.op("anakolindirbuton", &RotatePosB::anakolindirbuton);
    t.op("anakolindirbutondur", &RotatePosB::anakolindirbutondur);
    t.op("onkovakaldirbuton", &RotatePosB::onkovakaldirbuton);
    t.op("onkovakaldirbutondur", &RotatePosB::onkovakaldirbutondur);
    t.op("onkovaindirbuton", &RotatePosB::onkovaindirbuton);
    t.op("onkovaindirbutondur", &RotatePosB::onkovaindirbutondur);
    t.op("anakolkaldir", &RotatePosB::anakolkaldir);
    t.op("anakolindir", &RotatePosB::anakolindir);
    t.op("onkovakaldir", &RotatePosB::onkovakaldir);
    t.op("onkovaindir", &RotatePosB::onkovaindir);
}

} // namespace game::machines
