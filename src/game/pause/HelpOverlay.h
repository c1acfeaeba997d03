#pragma once
// The help overlay of a level or a yard: its key (F1) or the ? button (Toggle) shows it and
// pauses the game, so the player reads it with nothing moving; the key or Esc (the pad's Start)
// hides it again and the game goes on. A scene with a help per level lists them all; the one it
// shows is the first whose parent is in the active part of the scene (the level being played).
// A help hidden some other way (the finish panel's ?) resumes the game it paused.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Registry.h"

namespace game::pause {

class HelpOverlay : public engine::Component {
public:
    engine::KeyCode key = engine::KeyCode::F1;            ///< shows and hides the help
    std::vector<engine::Weak<engine::SceneObject>> overlays; ///< the helps; the active level's is shown

    /// Shows the help and pauses, or hides it and goes on.
    void Toggle();

    /// The key while playing.
    void update() override;
    /// The key or Esc while its help is up.
    void paused_update() override;

    static void describe(engine::TypeBuilder<HelpOverlay>& t);

private:
    engine::SceneObject* current() const;
    void show(engine::SceneObject& help);
    void hide();

    engine::Weak<engine::SceneObject> shown_; ///< the help this paused the game for
};

} // namespace game::pause
