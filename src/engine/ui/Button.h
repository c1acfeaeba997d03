#pragma once
// An on-screen button. Its face is any raycast-target image on its object or below it (the image
// on its own object is tinted by its state); a pointer or touch going down on the face presses
// it, and coming up again anywhere releases it (so a held button moves a crane until the finger
// lifts); coming up over the face also clicks it.
// Several pointers may hold several buttons at once; one button held by two pointers is pressed
// by the first and released by the last.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"
#include "engine/ui/BindingList.h"

namespace engine {

class Button : public Component {
public:
    bool interactable = true;                  ///< takes presses; turning it off releases it
    BindingList onPress;                       ///< run when a pointer goes down on it
    BindingList onRelease;                     ///< run when the last pointer holding it lets go
    BindingList onClick;                       ///< run after onRelease when let go over the face
    Color32 normalColor{255, 255, 255, 255};   ///< face tint at rest, 8-bit RGBA
    Color32 pressedColor{200, 200, 200, 255};  ///< face tint while held, 8-bit RGBA
    Color32 disabledColor{200, 200, 200, 128}; ///< face tint while not interactable, 8-bit RGBA

    /// Enabled, on an active object and interactable.
    bool accepts_press() const { return interactable && active_and_enabled(); }
    /// Held by at least one pointer now.
    bool held() const { return held_; }
    /// The tint its face is drawn with now.
    Color32 tint() const;
    /// Whether one of its bindings runs `operation` of `target`.
    bool calls_operation(const Component& target, const OperationInfo& operation, const MessageArg* arg = nullptr) const;

    // Called by the canvas in its input phase.
    /// Runs the press bindings.
    void press();
    /// Runs the release bindings, then the click bindings when `clicked`.
    void release(bool clicked);
    /// Whether a pointer holding it is over its face (it looks pressed only then).
    void set_pointer_over(bool over) { pointer_over_ = over; }

    static void describe(TypeBuilder<Button>& t);

private:
    bool held_ = false;
    bool pointer_over_ = false;
};

} // namespace engine
