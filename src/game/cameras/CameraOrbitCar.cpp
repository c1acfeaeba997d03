/*
 * Picks one of two pivots by cameraCraneTruck, orbits it, then applies the wheel and the cursor
 * key. Zoom follows the placement, so a wheel turn shows in the next frame.
 */
#include "game/cameras/CameraOrbitCar.h"

#include "engine/input/Input.h"

namespace game::cameras {

void CameraOrbitCar::late_update() {
    // No fall-back: with the chosen pivot missing the camera stays where it is.
    const engine::Node* pivot = cameraCraneTruck ? truckCam.get() : craneCam.get();
    if (pivot) orbit_about(*pivot);
    zoom();
    cursor_key();
}

void CameraOrbitCar::zoom() {
    if (input().axis("Mouse ScrollWheel") > 0.0f) distance -= 1.0f;
    else if (input().axis("Mouse ScrollWheel") < 0.0f) distance += 1.0f;
    // Runs on frames without scrolling too, so a distance set outside the range is also brought
    // in. Scrolling closer from 6.5 gives 5.5, which becomes 6.
    distance = engine::clamp(distance, kMinDistance, kMaxDistance);
}

void CameraOrbitCar::describe(engine::TypeBuilder<CameraOrbitCar>& t) {
    t.required("keyControllerScript", &CameraOrbitCar::keyControllerScript);
    t.field("truckCam", &CameraOrbitCar::truckCam);
    t.field("craneCam", &CameraOrbitCar::craneCam);
    t.field("distance", &CameraOrbitCar::distance);
    describe_angles(t);
    t.field("cameraCraneTruck", &CameraOrbitCar::cameraCraneTruck);
}

} // namespace game::cameras
