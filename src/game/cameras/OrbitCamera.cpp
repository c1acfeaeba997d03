#include "game/cameras/OrbitCamera.h"

#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/physics/ClearView.h"

namespace game::cameras {

float OrbitCamera::ClampAngle(float angle, float min, float max) {
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f; // sees the value after the first test
    return engine::clamp(angle, min, max);
}

bool OrbitCamera::looking() const {
    const engine::Input& in = input();
    bool stick = in.pad_axis(engine::PadAxis::RightX) != 0.0f || in.pad_axis(engine::PadAxis::RightY) != 0.0f;
    return in.cursor_locked() || stick || in.held(engine::KeyCode::Mouse0) || in.held(engine::KeyCode::Mouse1);
}

void OrbitCamera::orbit_about(const engine::Node& pivot) {
    float drag = looking() ? 1.0f : 0.0f;
    x += drag * input().axis("Mouse X") * xSpeed * kOrbitGain;
    y -= drag * input().axis("Mouse Y") * ySpeed * kOrbitGain;
    y = ClampAngle(y, yMinLi, yMaxLi);
    // Pitch about x, yaw about y, in world axes: the pivot's own rotation does not enter.
    engine::quat r = engine::euler(y, x, 0.0f);
    engine::vec3 p = pivot.position() + r * engine::vec3(0.0f, 0.0f, -distance);
    // Orbited behind a wall or under the ground, the camera comes in to where the pivot is seen.
    p = engine::clear_view(scene(), pivot.position(), p);
    node().set_rotation(r);
    node().set_position(p);
}

void OrbitCamera::cursor_key() {
    const KeyController* keys = keyControllerScript.get();
    if (!keys) return; // the scene loader refuses a camera without one; a destroyed record stops the key
    engine::Input& in = input();
    if (in.pressed(keys->cameraOnMouse)) {
        xSpeed = ySpeed = 0.0f;
        in.set_cursor_locked(false);
        in.set_cursor_visible(true);
    } else if (in.released(keys->cameraOnMouse)) {
        xSpeed = kXSpeed; // the cursor stays free for the on-screen buttons
        ySpeed = kYSpeed;
    }
}

} // namespace game::cameras
