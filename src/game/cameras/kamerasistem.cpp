#include "game/cameras/kamerasistem.h"

#include "kits/vehicle/ChaseCamera.h"

namespace game::cameras {

void kamerasistem::kamerakamyon() { frame(kTruckDistance, kTruckHeight); }

void kamerasistem::kameravinc() { frame(kCraneDistance, kCraneHeight); }

void kamerasistem::frame(float distance, float height) {
    // The camera is required; a scene without one changes nothing rather than failing.
    kits::vehicle::ChaseCamera* camera = kamera.get();
    if (!camera) return;
    camera->distance = distance;
    camera->height = height;
}

void kamerasistem::describe(engine::TypeBuilder<kamerasistem>& t) {
    t.required("kamera", &kamerasistem::kamera);
    t.op("kamerakamyon", &kamerasistem::kamerakamyon);
    t.op("kameravinc", &kamerasistem::kameravinc);
}

} // namespace game::cameras
