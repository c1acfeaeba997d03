/*
 * Collects raw key, pointer and pad events as they come and turns them once a frame into the state
 * the queries read. The setters touch only raw state; latch() then saves the previous keys, merges
 * real and virtual ones, applies the pad and moves each named axis towards its target. A raw
 * change therefore shows in held(), pressed(), released() and axis() only after the next latch().
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {
std::size_t idx(KeyCode k) { return static_cast<std::size_t>(k); }
std::size_t idx(PadAxis a) { return static_cast<std::size_t>(a); }
bool valid(KeyCode k) { return k != KeyCode::None && idx(k) < idx(KeyCode::Count); }

constexpr float kTriggerHeld = 0.5f; ///< trigger travel at which it also counts as a held button

/// Stick or trigger travel with the dead zone taken out, rescaled to reach 1 at the end.
float outside_dead_zone(float v) {
    float m = std::fabs(v);
    // The negated comparison also sends NaN to 0. With a dead zone of 0.2, a travel of 0.6 gives
    // (0.6 - 0.2) / 0.8 = 0.5, so the output starts from 0 at the edge without a jump.
    if (!(m > Input::kPadDeadZone)) return 0.0f;
    return std::copysign(std::min(1.0f, (m - Input::kPadDeadZone) / (1.0f - Input::kPadDeadZone)), v);
}
} // namespace

Input::Input() {
    axes_.push_back({"Vertical", KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow});
    axes_.push_back({"Horizontal", KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow});
}

void Input::set_key(KeyCode key, bool down) {
    if (!valid(key)) return;
    raw_[idx(key)] = down;
    if (down) went_down_[idx(key)] = true;
    // Only a press switches the device in use; letting go of a key leaves it as it was.
    if (down) pad_in_use_ = is_pad_key(key);
}

void Input::set_virtual_key(KeyCode key, bool down) {
    if (!valid(key)) return;
    virtual_[idx(key)] = down;
}

void Input::set_pad_axis(PadAxis axis, float value) {
    if (idx(axis) >= kPadAxes) return;
    float lo = axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger ? 0.0f : -1.0f;
    pad_raw_[idx(axis)] = std::isnan(value) ? 0.0f : clamp(value, lo, 1.0f);
    if (outside_dead_zone(value) != 0.0f) pad_in_use_ = true;
}

void Input::release_pad() {
    // The pad keys are the last block of the enum, so running from PadA to the end covers exactly
    // those.
    for (std::size_t i = idx(KeyCode::PadA); i < kKeys; ++i) raw_[i] = went_down_[i] = false;
    pad_raw_.fill(0.0f);
}

void Input::set_virtual_axis(std::string_view axis, float value) {
    if (Axis* a = find_axis(axis)) a->virtual_value = clamp(value, -1.0f, 1.0f);
}

void Input::override_axis(std::string_view axis, float value) {
    if (Axis* a = find_axis(axis)) {
        a->overridden = !std::isnan(value);
        a->override_value = a->overridden ? clamp(value, -1.0f, 1.0f) : 0.0f;
    }
}

// now_ is left alone, so keys held this frame still report released() after the next latch. Axis
// overrides stay in force too.
void Input::release_all() {
    raw_.fill(false);
    went_down_.fill(false);
    virtual_.fill(false);
    pad_raw_.fill(0.0f);
    for (Axis& a : axes_) a.virtual_value = 0.0f;
}

void Input::latch(float dt) {
    // Last frame's keys must be saved before now_ is refilled, or pressed() and released() would
    // see no change.
    before_ = now_;
    for (std::size_t i = 0; i < kKeys; ++i) now_[i] = raw_[i] || went_down_[i] || virtual_[i];
    went_down_.fill(false);
    // Runs after now_ is filled, because it adds trigger and Start presses to it, and before the
    // pointer and axes, which read pad_now_ and pad_captured_.
    latch_pad();
    pointer_delta_ = raw_pointer_delta_ * kPointerScale;
    if (!pad_captured_) pointer_delta_ += vec2(pad_axis(PadAxis::RightX), pad_axis(PadAxis::RightY)) * (kPadLookSpeed * dt);
    wheel_ = raw_wheel_ * kWheelScale;
    raw_pointer_delta_ = vec2(0.0f);
    raw_wheel_ = 0.0f;
    for (Axis& a : axes_) smooth(a, dt);
}

void Input::latch_pad() {
    // Taking the request also clears it, so a capture lasts one frame unless capture_pad() is
    // called again.
    pad_captured_ = std::exchange(pad_capture_asked_, false);
    for (std::size_t i = 0; i < kPadAxes; ++i) pad_now_[i] = outside_dead_zone(pad_raw_[i]);
    now_[idx(KeyCode::PadLeftTrigger)] = now_[idx(KeyCode::PadLeftTrigger)] || pad_raw_[idx(PadAxis::LeftTrigger)] > kTriggerHeld;
    now_[idx(KeyCode::PadRightTrigger)] = now_[idx(KeyCode::PadRightTrigger)] || pad_raw_[idx(PadAxis::RightTrigger)] > kTriggerHeld;
    // Start works as Esc everywhere: it opens and closes the pause menu.
    now_[idx(KeyCode::Escape)] = now_[idx(KeyCode::Escape)] || now_[idx(KeyCode::PadStart)];
}

float Input::pad_share(const Axis& a) const {
    if (pad_captured_) return 0.0f;
    if (a.name == "Horizontal") return pad_axis(PadAxis::LeftX);
    if (a.name == "Vertical") return pad_axis(PadAxis::RightTrigger) - pad_axis(PadAxis::LeftTrigger);
    return 0.0f;
}

void Input::smooth(Axis& a, float dt) {
    float keys = 0.0f;
    if (held(a.pos_a) || held(a.pos_b)) keys += 1.0f;
    if (held(a.neg_a) || held(a.neg_b)) keys -= 1.0f;
    // Opposite keys cancel to 0, and keys plus stick cannot go beyond full travel.
    float target = clamp(keys + a.virtual_value + pad_share(a), -1.0f, 1.0f);
    a.raw = target;
    if (a.overridden) {
        a.value = a.raw = a.override_value;
    } else if (target != 0.0f) {
        // Reversing snaps through zero at once, as players expect of a steering key.
        if (a.value != 0.0f && (a.value > 0.0f) != (target > 0.0f)) a.value = 0.0f;
        // At 3 per second and a frame of 1/60 s the value moves 0.05, so a full press takes 20
        // frames to reach 1.
        a.value = move_towards(a.value, target, kAxisSensitivity * dt);
    } else {
        a.value = move_towards(a.value, 0.0f, kAxisGravity * dt);
    }
}

bool Input::held(KeyCode key) const { return valid(key) && now_[idx(key)]; }
bool Input::pressed(KeyCode key) const { return valid(key) && now_[idx(key)] && !before_[idx(key)]; }
bool Input::released(KeyCode key) const { return valid(key) && !now_[idx(key)] && before_[idx(key)]; }

float Input::axis(std::string_view name) const {
    if (name == "Mouse X") return pointer_delta_.x;
    if (name == "Mouse Y") return pointer_delta_.y;
    if (name == "Mouse ScrollWheel") return wheel_;
    const Axis* a = find_axis(name);
    return a ? a->value : 0.0f;
}

float Input::axis_raw(std::string_view name) const {
    const Axis* a = find_axis(name);
    // The mouse axes have no entry in axes_ and no smoothing, so they fall back to axis().
    return a ? a->raw : axis(name);
}

Input::Axis* Input::find_axis(std::string_view name) {
    for (Axis& a : axes_)
        if (a.name == name) return &a;
    return nullptr;
}

const Input::Axis* Input::find_axis(std::string_view name) const {
    return const_cast<Input*>(this)->find_axis(name);
}

} // namespace engine
