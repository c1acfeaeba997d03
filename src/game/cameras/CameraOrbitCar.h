#pragma once
// The outside camera of the truck-crane scenes: orbits a pivot on the truck or on the crane
// carrier, turned by dragging the view with the pointer and zoomed by the scroll wheel. It leaves
// the cursor free, so the on-screen buttons work with the mouse at any time. The machine mode switch chooses
// the vehicle through cameraCraneTruck.
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "game/cameras/OrbitCamera.h"

namespace game::cameras {

class CameraOrbitCar : public OrbitCamera {
public:
    engine::Weak<engine::Node> truckCam; ///< pivot followed while the truck is driven
    engine::Weak<engine::Node> craneCam; ///< pivot followed while the crane carrier is driven
    bool cameraCraneTruck = false;       ///< true: follow truckCam; false: follow craneCam

    static constexpr float kMinDistance = 6.0f;  ///< closest zoom, world units: just outside a vehicle
    static constexpr float kMaxDistance = 60.0f; ///< farthest zoom, world units: a truck and trailer small on screen

    /// Orbit about the chosen pivot (skipped when it is missing), zoom, cursor key.
    void late_update() override;

    static void describe(engine::TypeBuilder<CameraOrbitCar>& t);

private:
    /// One unit closer or farther per frame of scrolling, whatever the wheel's magnitude, kept
    /// within [kMinDistance, kMaxDistance] so the camera never passes the pivot and looks away.
    void zoom();
};

} // namespace game::cameras
