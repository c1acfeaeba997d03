/*
 * Polls its key once per update and runs the bindings on a press; with the key None it does
 * nothing.
 */
#include "kits/driving/KeyShortcut.h"

#include "engine/input/Input.h"

namespace kits::driving {

void KeyShortcut::update() {
    if (key != engine::KeyCode::None && input().pressed(key)) onPress.invoke();
}

void KeyShortcut::describe(engine::TypeBuilder<KeyShortcut>& t) {
    t.field("key", &KeyShortcut::key);
    t.field("onPress", &KeyShortcut::onPress);
}

} // namespace kits::driving
