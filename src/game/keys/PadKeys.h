#pragma once
// The game pad in the truck-crane scenes: it holds the keys of the scene's key bindings record
// the way a player's fingers would, so every reader of the record works the pad unchanged. The
// sticks and triggers drive through the named axes on their own (the engine's input).
//
//   left stick        slew (left / right), boom (up / down)
//   LB + left stick   telescope out (up) / in (down)
//   RB + left stick   hook up (up) / down (down)
//   D-pad right/left  all four outrigger beams out / in
//   D-pad down/up     all four outrigger legs down / up
//   A  release / stow the hook      X  crane work on / off     Y  sling / unsling cargo
//   B  hand brake (held)            Back  outside / cabin camera (none where Back is a kit
//                                         truck's engine button)
//   left stick click  horn          right stick click  couple / uncouple the trailer
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Registry.h"
#include "game/keys/KeyController.h"

namespace game {

class PadKeys : public engine::Component {
public:
    /// Keys the pad can hold at once: ten on the stick, three at each outrigger corner for the
    /// beams and for the legs, seven buttons.
    static constexpr std::size_t kKeysRoom = 10 + 2 * 4 * 3 + 7;

    engine::Weak<KeyController> keyControllerScript; ///< the bindings whose keys the pad holds

    /// Makes room for every key the pad may hold, so holding them in play takes no heap.
    void on_create() override;
    void update() override;
    void on_disable() override;

    static void describe(engine::TypeBuilder<PadKeys>& t);

private:
    void hold_stick_keys(const KeyController& k);
    /// A corner's modifier key and its two direction keys.
    struct Corner {
        engine::KeyCode modifier, a, b;
    };
    void hold_corners(const std::array<Corner, 4>& corners, bool a_way, bool b_way);
    void hold_outrigger_keys(const KeyController& k);
    void hold_button_keys(const KeyController& k);
    bool back_starts_an_engine() const;
    void hold(engine::KeyCode key, bool when);
    void let_go_all();

    std::vector<engine::KeyCode> wanted_; ///< keys the pad holds this frame
    std::vector<engine::KeyCode> held_;   ///< keys the pad held last frame
};

} // namespace game
