/*
 * Turns presses and releases of an on-screen button into key state in the input service, taking
 * the key from the controls store or else from the component's own field.
 */
#include "kits/driving/KeyButton.h"

#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"

namespace kits::driving {

void KeyButton::press() {
    held_ = true;
    down_ = bound();
    input().set_key(down_, true);
}

void KeyButton::release() {
    held_ = false;
    // Lets up the key recorded by press() rather than asking bound() again, so a rebinding made
    // while the button is held cannot leave the old key down.
    input().set_key(down_, false);
}

void KeyButton::on_disable() {
    if (held_) release();
}

// The player's key for `binding`; a stored name that is no key leaves `key`.
engine::KeyCode KeyButton::bound() const {
    const engine::Prefs& controls = engine().controls();
    if (binding.empty() || !controls.has_key(binding)) return key;
    return engine::key_from_name(controls.get_string(binding)).value_or(key);
}

void KeyButton::describe(engine::TypeBuilder<KeyButton>& t) {
    t.field("key", &KeyButton::key);
    t.field("binding", &KeyButton::binding);
    t.hidden("held", &KeyButton::held_);
    t.op("press", &KeyButton::press);
    t.op("release", &KeyButton::release);
}

} // namespace kits::driving
