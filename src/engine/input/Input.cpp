#include "engine/input/Input.h"

#include <cmath>

namespace engine {
namespace {
std::size_t idx(KeyCode k) { return static_cast<std::size_t>(k); }
bool valid(KeyCode k) { return k != KeyCode::None && idx(k) < idx(KeyCode::Count); }
} // namespace

Input::Input() {
    axes_.push_back({"Vertical", KeyCode::W, KeyCode::UpArrow, KeyCode::S, KeyCode::DownArrow});
    axes_.push_back({"Horizontal", KeyCode::D, KeyCode::RightArrow, KeyCode::A, KeyCode::LeftArrow});
}

void Input::set_key(KeyCode key, bool down) {
    if (!valid(key)) return;
    raw_[idx(key)] = down;
    if (down) went_down_[idx(key)] = true;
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

void Input::release_all() {
    raw_.fill(false);
    went_down_.fill(false);
    for (Axis& a : axes_) a.virtual_value = 0.0f;
}

void Input::latch(float dt) {
    before_ = now_;
    for (std::size_t i = 0; i < kKeys; ++i) now_[i] = raw_[i] || went_down_[i];
    went_down_.fill(false);
    pointer_delta_ = raw_pointer_delta_ * kPointerScale;
    wheel_ = raw_wheel_ * kWheelScale;
    raw_pointer_delta_ = vec2(0.0f);
    raw_wheel_ = 0.0f;
    for (Axis& a : axes_) smooth(a, dt);
}

void Input::smooth(Axis& a, float dt) {
    float keys = 0.0f;
    if (held(a.pos_a) || held(a.pos_b)) keys += 1.0f;
    if (held(a.neg_a) || held(a.neg_b)) keys -= 1.0f;
    float target = clamp(keys + a.virtual_value, -1.0f, 1.0f);
    a.raw = target;
    if (a.overridden) {
        a.value = a.raw = a.override_value;
    } else if (target != 0.0f) {
        // Reversing snaps through zero at once, as players expect of a steering key.
        if (a.value != 0.0f && (a.value > 0.0f) != (target > 0.0f)) a.value = 0.0f;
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
