#pragma once
// A panel the game pad can work (a menu, the pause menu, a finish panel): while it is on screen
// the D-pad or the left stick moves a focus between its buttons (to the nearest one that way),
// A clicks the focused one and B runs onBack; it works while the game is paused too. The
// highlight is sized to the focused button. With several on screen the newest has the pad.
// While one has it, Input reports the pad as captured, so game code that reads the pad (the
// crane's keys, driving) leaves it alone and a menu's A never also releases a hook.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Registry.h"
#include "engine/ui/BindingList.h"

namespace engine {

class Button;

class PadMenu : public Component {
public:
    Weak<SceneObject> highlight; ///< an image kept under the focused button (optional)
    BindingList onBack;          ///< run when B goes down

    /// Has the scene list its pad menus at load, not when the first one comes on screen in play.
    void on_create() override;
    void on_enable() override;
    void on_disable() override;
    void update() override;
    void paused_update() override { update(); }

    /// The focused button; nullptr before the pad has moved the focus.
    Button* focused() const { return focused_.get(); }

    static void describe(TypeBuilder<PadMenu>& t);

private:
    bool has_the_pad() const;
    vec2 direction_pressed();
    void move_focus(vec2 direction);
    void click_focused();
    void place_highlight();

    Weak<Button> focused_;
    long order_ = 0;         ///< when it came on screen; the newest has the pad
    vec2 last_stick_{0.0f};  ///< the stick's direction last frame, for its edges
};

} // namespace engine
