#pragma once
// Keyboard, pointer and named-axis input. Raw events (from SDL, a script or a test) change the
// raw state at any time; latch() at the start of each frame turns them into this frame's held,
// pressed and released keys and smooths the named axes, so everything in one frame sees the same.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

/// The analogue controls of a game pad: sticks in [-1, 1] (right and up positive), triggers in
/// [0, 1].
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

class Input {
public:
    static constexpr float kAxisSensitivity = 3.0f; ///< axis speed towards its target (1/s)
    static constexpr float kAxisGravity = 3.0f;     ///< axis speed back to 0 when released (1/s)
    static constexpr float kPointerScale = 0.1f;    ///< "Mouse X"/"Mouse Y" per pixel of motion
    static constexpr float kWheelScale = 0.1f;      ///< "Mouse ScrollWheel" per wheel notch
    static constexpr float kPadDeadZone = 0.2f;     ///< stick travel (of 1) that reads as 0
    static constexpr float kPadLookSpeed = 12.0f;   ///< "Mouse X"/"Mouse Y" per second, right stick fully over

    Input();

    // Raw events
    void set_key(KeyCode key, bool down);
    void add_pointer_motion(vec2 pixels) {
        raw_pointer_delta_ += pixels;
        pad_in_use_ = false;
    }
    void add_wheel(float notches) { raw_wheel_ += notches; }
    /// A virtual (on-screen or game-pad) input for a named axis, in [-1, 1]; 0 releases it.
    void set_virtual_axis(std::string_view axis, float value);
    /// Forces an axis to a value this frame and after (scripts' `axis NAME VALUE`); nan clears.
    void override_axis(std::string_view axis, float value);
    /// A game-pad axis of the driving pad; sticks and triggers past the dead zone mark the pad
    /// as the device in use.
    void set_pad_axis(PadAxis axis, float value);
    /// Holds or lets go a key on behalf of another device (the game pad's key layer); held
    /// while either the device or the key itself holds it.
    void set_virtual_key(KeyCode key, bool down);
    /// Releases every key and virtual input (focus lost, scene reset).
    void release_all();
    /// Releases the pad's buttons and axes (the driving pad went away).
    void release_pad();

    /// Called once at the start of each frame with the frame time.
    void latch(float dt);

    // Queries for this frame
    bool held(KeyCode key) const;
    bool pressed(KeyCode key) const;
    bool released(KeyCode key) const;
    /// "Vertical", "Horizontal", "Mouse X", "Mouse Y", "Mouse ScrollWheel"; unknown names read 0.
    float axis(std::string_view name) const;
    /// Like axis() but without smoothing (-1, 0 or 1 for keys).
    float axis_raw(std::string_view name) const;
    /// A pad axis this frame, with the dead zone taken out.
    float pad_axis(PadAxis axis) const { return pad_now_[static_cast<std::size_t>(axis)]; }
    /// Whether the game pad was used more recently than the keyboard and mouse (prompts show
    /// the pad's buttons then).
    bool pad_in_use() const { return pad_in_use_; }
    /// A menu on screen takes the pad (PadMenu): from the next frame on, for as long as it asks
    /// every frame, the pad neither drives nor turns the camera, and game code leaves it alone.
    void capture_pad() { pad_capture_asked_ = true; }
    bool pad_captured() const { return pad_captured_; }

    // Cursor state (the window applies it)
    void set_cursor_locked(bool locked) { cursor_locked_ = locked; }
    bool cursor_locked() const { return cursor_locked_; }
    void set_cursor_visible(bool visible) { cursor_visible_ = visible; }
    bool cursor_visible() const { return cursor_visible_; }

private:
    struct Axis {
        std::string name;
        KeyCode pos_a, pos_b, neg_a, neg_b;
        float virtual_value = 0.0f;
        float value = 0.0f;
        float raw = 0.0f;
        float override_value = 0.0f;
        bool overridden = false;
    };
    /// What the pad adds to a named axis: the left stick steers, the triggers drive.
    float pad_share(const Axis& a) const;
    void latch_pad();
    Axis* find_axis(std::string_view name);
    const Axis* find_axis(std::string_view name) const;
    void smooth(Axis& a, float dt);

    static constexpr std::size_t kKeys = static_cast<std::size_t>(KeyCode::Count);
    std::array<bool, kKeys> raw_{};
    std::array<bool, kKeys> now_{};
    std::array<bool, kKeys> before_{};
    std::array<bool, kKeys> went_down_{}; // a press and release between two frames still counts
    std::array<bool, kKeys> virtual_{};
    static constexpr std::size_t kPadAxes = static_cast<std::size_t>(PadAxis::Count);
    std::array<float, kPadAxes> pad_raw_{};
    std::array<float, kPadAxes> pad_now_{};
    bool pad_in_use_ = false;
    bool pad_capture_asked_ = false;
    bool pad_captured_ = false;
    std::vector<Axis> axes_;
    vec2 raw_pointer_delta_{0.0f};
    float raw_wheel_ = 0.0f;
    vec2 pointer_delta_{0.0f};
    float wheel_ = 0.0f;
    bool cursor_locked_ = false;
    bool cursor_visible_ = true;
};

} // namespace engine
