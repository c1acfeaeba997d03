/*
 * Orbits the cabin pivot in late_update, then handles the cursor key, which works even when the
 * pivot is gone. Angles, limits and placement come from OrbitCamera.
 */
#include "game/cameras/CamCabine.h"

namespace game::cameras {

void CamCabine::late_update() {
    if (const engine::Node* pivot = cabina.get()) orbit_about(*pivot);
    cursor_key();
}

void CamCabine::describe(engine::TypeBuilder<CamCabine>& t) {
    t.required("keyControllerScript", &CamCabine::keyControllerScript);
    t.field("cameraOrbitCarScript", &CamCabine::cameraOrbitCarScript);
    t.field("cabina", &CamCabine::cabina);
    describe_angles(t);
    t.field("distance", &CamCabine::distance);
}

} // namespace game::cameras
