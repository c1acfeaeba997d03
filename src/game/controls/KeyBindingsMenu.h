#pragma once
// Settings > Controls: every key of the catalogue (ControlsCatalogue), a page of rows at a time.
// Choose a row, then press the new key (Esc keeps the old one). A key that another action of
// the same group already uses, with the same key held with it, shows in red, and the hint line
// names the other action. "Defaults" puts every key back to the scenes' own. Each change goes
// to the controls store at once and reaches every scene loaded after it.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Text.h"
#include "game/controls/ControlsCatalogue.h"

namespace game::controls {

class KeyBindingsMenu : public engine::Component {
public:
    std::vector<engine::Weak<engine::Text>> labels; ///< one per row: the action
    std::vector<engine::Weak<engine::Text>> keys;   ///< one per row: its key (red on a conflict)
    engine::Weak<engine::Text> title;               ///< the group and the page
    engine::Weak<engine::Text> hint;                ///< what to do next, or the conflict

    void start() override;
    void update() override;

    /// Waits for the new key of `row` on this page.
    void choose(int row);
    void nextPage();
    void previousPage();
    /// Every key back to the scenes' own.
    void resetAll();
    /// Hides the page (its object); opening it again is the settings' business.
    void close();

    static void describe(engine::TypeBuilder<KeyBindingsMenu>& t);

private:
    struct Page {
        std::size_t group, first;
    };
    const BindingAction* action_at(std::size_t row) const;
    std::string key_of(const std::string& action) const;
    const BindingAction* conflict_of(const BindingAction& a) const;
    void assign(engine::KeyCode key);
    void show();
    void show_row(std::size_t row);
    void say(const std::string& line);

    std::vector<BindingGroup> groups_;
    std::vector<Page> pages_;
    std::size_t page_ = 0;
    int waiting_ = -1; ///< the row waiting for a key, or -1
};

} // namespace game::controls
