#pragma once
// A prompt or help line that names the player's controls: its text is written from `format`,
// where {Type.field} stands for that action's key as bound now (the player's own after a
// rebinding; "LeftShift + U" for a chord) or, while the game pad is the device in use, the pad's
// control for it, and {keys|pad} for a choice written out by hand ("{Esc|Start}"). It follows
// the device as the player switches between keyboard and pad.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "game/controls/ControlsCatalogue.h"

namespace game::controls {

class KeyPrompt : public engine::Component {
public:
    std::string format;              ///< the line, with {Type.field} and {keys|pad} in it
    engine::Weak<engine::Text> text; ///< where it is written; unset: the Text on this object

    /// Reads the controls catalogue and makes room for the line, at load.
    void on_create() override;
    /// Writes the line.
    void start() override;
    /// Writes it again when the pad comes into use or goes out of it.
    void update() override;
    void paused_update() override { update(); }

    /// Writes `format` as it reads for the keyboard (pad false) or the pad into `out`, which
    /// keeps its room.
    void line(bool pad, std::string& out) const;
    /// Takes `new_format` and writes it at once, for the device in use. Formats of up to kRoom
    /// bytes, and lines of up to kRoom or twice the scene's format, take no heap.
    void show(std::string_view new_format);

    static constexpr std::size_t kRoom = 512; ///< bytes made room for at start, format and line

    static void describe(engine::TypeBuilder<KeyPrompt>& t);

private:
    void token(std::string_view inside, bool pad, std::string& out) const;
    void write(bool pad);

    std::vector<BindingGroup> groups_;
    int shown_ = -1; // 0 keys, 1 pad, -1 nothing written yet
};

} // namespace game::controls
