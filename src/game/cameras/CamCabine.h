#pragma once
// The cabin camera of the truck-crane scenes: the same orbit as the outside camera, about a pivot
// in the crane cabin, without zoom and without touching the cursor until its key is used.
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "game/cameras/CameraOrbitCar.h"
#include "game/cameras/OrbitCamera.h"

namespace game::cameras {

class CamCabine : public OrbitCamera {
public:
    engine::Weak<CameraOrbitCar> cameraOrbitCarScript; ///< the outside camera; kept for the scenes, read by nothing
    engine::Weak<engine::Node> cabina;                 ///< pivot in the crane cabin

    /// Orbit about the cabin pivot (skipped when it is missing), then the cursor key.
    void late_update() override;

    static void describe(engine::TypeBuilder<CamCabine>& t);
};

} // namespace game::cameras
