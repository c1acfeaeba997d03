/*
 * Keeps a button's held state, picks its colour from that and runs its bindings on press and
 * release.
 */
#include "engine/ui/Button.h"

namespace engine {

Color32 Button::tint() const {
    if (!interactable) return disabledColor;
    // A held button shows normalColor while the pointer is off it.
    return held_ && pointer_over_ ? pressedColor : normalColor;
}

bool Button::calls_operation(const Component& target, const OperationInfo& operation, const MessageArg* arg) const {
    return onPress.calls_operation(target, operation, arg) || onRelease.calls_operation(target, operation, arg) ||
           onClick.calls_operation(target, operation, arg);
}

void Button::press() {
    held_ = true;
    pointer_over_ = true;
    onPress.invoke();
}

void Button::release(bool clicked) {
    // Cleared before the bindings run, so they already see the button as not held. onRelease runs
    // before onClick.
    held_ = false;
    onRelease.invoke();
    if (clicked) onClick.invoke();
}

void Button::describe(TypeBuilder<Button>& t) {
    t.field("interactable", &Button::interactable);
    t.field("onPress", &Button::onPress);
    t.field("onRelease", &Button::onRelease);
    t.field("onClick", &Button::onClick);
    t.field("normalColor", &Button::normalColor);
    t.field("pressedColor", &Button::pressedColor);
    t.field("disabledColor", &Button::disabledColor);
    // Hidden: it appears in dumps but is not settable from a scene file.
    t.hidden("held", &Button::held_);
}

} // namespace engine
