#include "game/vehicles/CarControllerTruck.h"

#include "engine/core/Time.h"

namespace game::vehicles {

void CarControllerTruck::update() {
    CarController::update();
    // Both keys may act in one frame. The direction is written after the step, so the first frame
    // after switching keys still moves the old way.
    lift_key(&KeyController::uPTruckLift, min_Bool, true);
    lift_key(&KeyController::downTruckLift, max_Bool, false);
    suspension_sound(&KeyController::uPTruckLift, true);
    suspension_sound(&KeyController::downTruckLift, false);
}

void CarControllerTruck::lift_key(engine::KeyCode KeyController::*key, bool allowed, bool lift_up) {
    if (!key_held(key) || !storUpTruck || !allowed) return;
    LiftTruck();
    liftTruck_Bool = lift_up;
    CheckLiftTruck();
}

void CarControllerTruck::suspension_sound(engine::KeyCode KeyController::*key, bool loop) {
    engine::AudioSource* source = sound_sus();
    if (!source) return;
    if (key_pressed(key)) {
        source->clip = suspension;
        source->play();
        source->loop = loop;
    } else if (key_released(key)) {
        source->stop();
        source->play_one_shot(suspensionStop, 1.0f);
    }
}

void CarControllerTruck::LiftTruck() {
    engine::vec3 s{0.0f, speedWheelCol * time().frame_delta, 0.0f};
    if (liftTruck_Bool) s = -s; // lifting the body moves the wheel centres down
    for (auto& front : WColForward)
        if (auto* c = front.get()) {
            c->center += s;
            maxminWheel = c->center.y;
        }
    for (auto& rear : WColBack)
        if (auto* c = rear.get()) c->center += s;
}

void CarControllerTruck::CheckLiftTruck() {
    // Only the remembered value is clamped: the step that crosses a limit stays whole.
    maxminWheel = engine::clamp(maxminWheel, minWheelCol, maxWheelCol);
    min_Bool = maxminWheel != minWheelCol;
    max_Bool = maxminWheel != maxWheelCol;
}

void CarControllerTruck::describe(engine::TypeBuilder<CarControllerTruck>& t) {
    describe_driving(t);
    t.field("maxWheelCol", &CarControllerTruck::maxWheelCol);
    t.field("minWheelCol", &CarControllerTruck::minWheelCol);
    t.field("speedWheelCol", &CarControllerTruck::speedWheelCol);
    t.hidden("maxminWheel", &CarControllerTruck::maxminWheel);
    t.hidden("min_Bool", &CarControllerTruck::min_Bool);
    t.hidden("max_Bool", &CarControllerTruck::max_Bool);
    t.hidden("liftTruck_Bool", &CarControllerTruck::liftTruck_Bool);
    t.field("suspension", &CarControllerTruck::suspension);
    t.field("suspensionStop", &CarControllerTruck::suspensionStop);
    describe_horn(t);
    t.field("storUpTruck", &CarControllerTruck::storUpTruck);
}

} // namespace game::vehicles
