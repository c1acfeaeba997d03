#pragma once
// What the two orbit cameras share: yaw and pitch accumulated from the pointer axes with a fixed
// gain while the pointer drags the view, the pitch clamp, the placement about a pivot, and the key
// that stops turning. The pointer stays free for the on-screen buttons: a press on a button goes to
// the button, a press on the view drags it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"
#include "game/keys/KeyController.h"

namespace game::cameras {

class OrbitCamera : public engine::Component {
public:
    static constexpr float kXSpeed = 250.0f;   ///< yaw gain while looking around, degrees per axis unit
    static constexpr float kYSpeed = 120.0f;   ///< pitch gain while looking around, degrees per axis unit
    static constexpr float kOrbitGain = 0.02f; ///< fixed per-frame factor; the frame time is not used

    engine::Weak<KeyController> keyControllerScript; ///< source of the key cameraOnMouse
    float distance = 6.0f;                           ///< pivot-to-camera distance, world units

    /// Brings an angle (degrees) back by one turn when beyond ±360, then clamps it to [min, max].
    static float ClampAngle(float angle, float min, float max);

protected:
    /// Turns by this frame's pointer axes while dragging and places the camera `distance` behind `pivot`,
    /// or nearer where static scenery would stand between them.
    void orbit_about(const engine::Node& pivot);
    /// Cursor key: pressed stops turning and shows the cursor; released resumes turning.
    void cursor_key();
    /// Whether the player turns the view: dragging it with a mouse button held that went down on
    /// the view, not on the UI (the UI keeps its presses), a pad's right stick, or the cursor
    /// locked to the view.
    bool looking() const;
    /// Adds the accumulators, gains and limits to a field table, in the design's order.
    template <class T> static void describe_angles(engine::TypeBuilder<T>& t);

    float x = 0.0f;         ///< accumulated yaw, degrees, never wrapped
    float y = 0.0f;         ///< accumulated pitch, degrees, kept in [yMinLi, yMaxLi]
    float xSpeed = kXSpeed; ///< yaw gain; 0 while the cursor is freed
    float ySpeed = kYSpeed; ///< pitch gain; 0 while the cursor is freed
    float yMinLi = -30.0f;  ///< lowest pitch, degrees
    float yMaxLi = 85.0f;   ///< highest pitch, degrees
};

template <class T> void OrbitCamera::describe_angles(engine::TypeBuilder<T>& t) {
    t.hidden("x", &OrbitCamera::x);
    t.hidden("y", &OrbitCamera::y);
    t.hidden("xSpeed", &OrbitCamera::xSpeed);
    t.hidden("ySpeed", &OrbitCamera::ySpeed);
    t.hidden("yMinLi", &OrbitCamera::yMinLi);
    t.hidden("yMaxLi", &OrbitCamera::yMaxLi);
}

} // namespace game::cameras
