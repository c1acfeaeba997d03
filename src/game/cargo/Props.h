#pragma once
// A cargo item the crane's hook can sling and release. While a collider tagged "Hook" is inside
// the item's trigger volume the hook indicator and the sling button show, and the cargoCapture
// key slings or releases; the sling button and the release button work by themselves. Slung, the
// item hangs from the hook by a fixed joint and the four slings are drawn every frame as one
// line from the meeting point under the hook to each sling point and back.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/MaterialCodec.h"
#include "engine/scene/Registry.h"
#include "game/keys/KeyController.h"

namespace engine {
class Image;
class Node;
class RigidBody;
class SceneObject;
} // namespace engine

namespace game::cargo {

class Props : public engine::Component {
public:
    static constexpr float kSlingWidth = 0.015f; ///< width of the sling lines, world units

    engine::Weak<KeyController> keyControllerScript; ///< its cargoCapture key slings and releases
    engine::Weak<engine::Image> imageHook;           ///< hook indicator: on while the hook is in reach
    bool cargoCapture_Bool = true;                   ///< free (may be slung); false while on the hook
private:
    bool onKey = false;                              ///< a collider tagged "Hook" is inside the trigger volume
public:
    engine::Weak<engine::RigidBody> hookCraneR;      ///< the hook's body, the other end of the sling joint
    engine::Weak<engine::SceneObject> pointHook;     ///< carries the sling line renderer
    engine::Weak<engine::Node> pointHookCargo;       ///< where the four slings meet under the hook
    engine::Weak<engine::Node> pointCargo1;          ///< sling points on the cargo, in this order
    engine::Weak<engine::Node> pointCargo2;
    engine::Weak<engine::Node> pointCargo3;
    engine::Weak<engine::Node> pointCargo4;
private:
    bool lineHook_Bool = false;                      ///< the slings are drawn
public:
    engine::MaterialRef matLineRen;                  ///< material of the sling lines
    engine::Weak<engine::SceneObject> butonac;       ///< the on-screen sling button, shown while the hook is in reach
    engine::Weak<engine::SceneObject> okisaret;      ///< marker hidden when the button slings the cargo

    /// The sling button: slings the cargo and hides okisaret.
    void bagla();
    /// The release button: lets the cargo go.
    void kes();
    /// Erases the slings (removes the line renderer from pointHook).
    void LineHookOf();
    /// Draws the slings for this frame.
    void LineHook();

    /// Makes room for the sling joint and the slings' line renderer added in play.
    void on_create() override;
    /// Slings drawn, then the cargoCapture key.
    void update() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

    static void describe(engine::TypeBuilder<Props>& t);

private:
    /// Sling steps 1-3: the fixed joint to the hook, indicator and button hidden, state slung.
    void sling();
    /// Release steps 1-3.
    void release();
    /// Shows or hides the indicator and the button together.
    void show_reach(bool on);
};

} // namespace game::cargo
