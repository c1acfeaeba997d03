#include "kits/driving/KeyButton.h"

#include "engine/input/Input.h"

namespace kits::driving {

void KeyButton::press() {
    held_ = true;
    input().set_key(key, true);
}

void KeyButton::release() {
    held_ = false;
    input().set_key(key, false);
}

void KeyButton::on_disable() {
    if (held_) release();
}

void KeyButton::describe(engine::TypeBuilder<KeyButton>& t) {
    t.field("key", &KeyButton::key);
    t.hidden("held", &KeyButton::held_);
    t.op("press", &KeyButton::press);
    t.op("release", &KeyButton::release);
}

} // namespace kits::driving
