// CraneController's boom: slewing without end stop, luffing between the angle limits with the
// stored angle as the truth, telescoping the four sections together, and the luffing cylinder.
#include <algorithm>

#include "game/crane/CraneController.h"

namespace game::crane {

// Turns the superstructure about the world vertical through its own position.
void CraneController::slew(float degrees) {
    rotationCrane->rotate({0, degrees, 0}, true);
}

void CraneController::Arron0UP() {
    luff(+1.0f);
}

void CraneController::Arron0DOWN() {
    luff(-1.0f);
}

// The boom angle is never read back from the node: anything else that turned it is overwritten.
void CraneController::luff(float sign) {
    float x = myRotationArrow0.x + sign * speedArrow0 * frame_time();
    myRotationArrow0.x = engine::clamp(x, minValueArrow0, maxValueArrow0);
    arrow0->set_local_rotation(engine::euler(myRotationArrow0.x, myRotationArrow0.y, myRotationArrow0.z));
}

// Each section moves by the same distance straight towards its own target and stops on it.
// A scene with fewer than four sections moves the ones it has.
void CraneController::ArrowFor() {
    const engine::vec3 extended[] = {forArrow_0, forArrow_1, forArrow_2, forArrow_3};
    const engine::vec3 retracted[] = {backArrow_0, backArrow_1, backArrow_2, backArrow_3};
    float step = speedArrowFor * frame_time();
    std::size_t count = std::min<std::size_t>(arrowFor.size(), 4);
    for (std::size_t i = 0; i < count; ++i) {
        engine::Node* section = arrowFor[i].get();
        if (!section) continue;
        engine::vec3 target = arrowFor_Bool ? extended[i] : retracted[i];
        section->set_local_position(engine::move_towards(section->local_position(), target, step));
    }
}

// Runs after every per-frame tick, so the cylinder follows this frame's boom angle.
void CraneController::late_update() {
    engine::Node* a = pisA.get();
    engine::Node* b = pisB.get();
    if (!a || !b) return;
    a->look_at(b->position(), a->up());
    b->look_at(a->position(), b->up());
}

} // namespace game::crane
