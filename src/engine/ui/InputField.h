#pragma once
// A one-line text entry box placed by its node in canvas units. A pointer down on it gives it the
// keyboard; typed text goes to its end, backspace takes the last letter off, and Enter, a pointer
// down elsewhere or losing its object ends the edit and runs its end-edit bindings.
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"
#include "engine/ui/BindingList.h"
#include "engine/ui/CanvasRect.h"

namespace engine {

class InputField : public Component {
public:
    std::string text;                              ///< UTF-8 content
    std::string placeholder;                       ///< shown greyed while `text` is empty
    int characterLimit = 0;                        ///< most letters typing may reach; 0 = no limit
    bool interactable = true;                      ///< takes the keyboard when pressed
    BindingList onEndEdit;                         ///< run when an edit ends
    vec2 size{240.0f, 40.0f};                      ///< box width and height, canvas units
    vec2 pivot{0.5f};                              ///< node origin within the box, fractions
    float fontSize = 24.0f;                        ///< glyph height, canvas units
    Color32 textColor{30, 30, 30, 255};            ///< 8-bit RGBA
    Color32 placeholderColor{30, 30, 30, 128};     ///< 8-bit RGBA
    Color32 backgroundColor{255, 255, 255, 255};   ///< 8-bit RGBA

    /// The box in the node's frame, canvas units.
    CanvasRect rect() const { return {size, pivot}; }
    /// Has the keyboard now.
    bool focused() const { return focused_; }
    /// Enabled, on an active object and interactable.
    bool accepts_input() const { return interactable && active_and_enabled(); }

    // Called by the canvas in its input phase.
    void begin_edit() { focused_ = true; }
    /// Appends typed UTF-8 text: malformed bytes become U+FFFD, control characters are dropped,
    /// and nothing goes beyond `characterLimit` letters.
    void type(std::string_view utf8);
    /// Removes the last letter (a whole UTF-8 sequence).
    void erase_back();
    /// Gives the keyboard back and runs the end-edit bindings.
    void end_edit();

    static void describe(TypeBuilder<InputField>& t);

private:
    bool focused_ = false;
};

} // namespace engine
