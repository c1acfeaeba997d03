#include "engine/ui/Button.h"

namespace engine {

Color32 Button::tint() const {
    if (!interactable) return disabledColor;
    return held_ && pointer_over_ ? pressedColor : normalColor;
}

void Button::press() {
    held_ = true;
    pointer_over_ = true;
}

void Button::release(bool clicked) {
    held_ = false;
    (void)clicked;
}

void Button::describe(TypeBuilder<Button>& t) {
    t.field("interactable", &Button::interactable);
    t.field("normalColor", &Button::normalColor);
    t.field("pressedColor", &Button::pressedColor);
    t.field("disabledColor", &Button::disabledColor);
    t.hidden("held", &Button::held_);
}

} // namespace engine
