#pragma once
// The truck's wheeled vehicle controller: the shared driving, plus the ride-height lift, in which
// the wheel collider centres travel along the truck's up axis between two limits while a lift key
// is held, with the suspension sounds.
#include "game/vehicles/CarController.h"

namespace game::vehicles {

class CarControllerTruck : public CarController<CarControllerTruck> {
public:
    float maxWheelCol = 0.0f;   ///< upper limit of the front collider centres' local y (body lowered), world units
    float minWheelCol = 0.0f;   ///< lower limit of the same y (body lifted), world units
    float speedWheelCol = 0.0f; ///< lift speed of the collider centres, world units per second
    engine::AudioClip suspension;     ///< played while a lift key is held
    engine::AudioClip suspensionStop; ///< played once when a lift key is released
    bool storUpTruck = true;    ///< this truck has the ride-height lift

    /// The shared frame tick, then the lift keys and the suspension sounds.
    void update() override;

    /// Moves every collider centre one frame's step along the vehicle's up axis: down while
    /// liftTruck_Bool (lifting the body), up otherwise; remembers the last front centre's y.
    void LiftTruck();
    /// Clamps the remembered y to the limits and blocks the key towards a limit once reached.
    void CheckLiftTruck();

    static void describe(engine::TypeBuilder<CarControllerTruck>& t);

private:
    /// Lift steps of one key: `lift_up` gives the direction written after the step.
    void lift_key(engine::KeyCode KeyController::*key, bool allowed, bool lift_up);
    /// Suspension sound of one key: starts on press (looping or not), stop sound on release.
    void suspension_sound(engine::KeyCode KeyController::*key, bool loop);

    float maxminWheel = 0.0f;   ///< front collider centre y after the last lift step, clamped to the limits, world units
    bool min_Bool = true;       ///< lifting allowed: false once maxminWheel reached minWheelCol
    bool max_Bool = true;       ///< lowering allowed: false once maxminWheel reached maxWheelCol
    bool liftTruck_Bool = true; ///< direction of the next lift step: true lifts the body
};

} // namespace game::vehicles
