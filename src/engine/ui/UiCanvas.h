#pragma once
// The scene's UI canvas: takes pointer, touch and typing events as they arrive, queues them, and
// handles them in the frame's input phase (so a run is reproducible): presses, releases and
// clicks of buttons, and the keyboard focus of input fields.
//
// Pointer ids: the mouse is kMousePointer, touches use their finger id. Positions come in window
// pixels (y down) with the window's size, or directly in canvas units (y up).
//
// Scenario scripts press buttons by the operation they are bound to (ButtonPresser): the press
// and release go through the same queue and the same bindings as a finger's.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneService.h"
#include "engine/scene/ButtonPresser.h"
#include "engine/ui/ButtonHolds.h"

namespace engine {

class Scene;
class Button;
class InputField;

class UiCanvas : public SceneService, public ButtonPresser, public Tracked {
public:
    static constexpr int kMousePointer = -1; ///< pointer id of the mouse

    explicit UiCanvas(Scene& scene);

    /// Pointer `id` goes down at `window_px` (window pixels, y down) of a `window_size` window.
    void pointer_down(int id, vec2 window_px, glm::ivec2 window_size);
    /// Pointer `id` comes up at `window_px` (window pixels, y down).
    void pointer_up(int id, vec2 window_px, glm::ivec2 window_size);
    /// Pointer `id` is now at `window_px` (window pixels, y down).
    void pointer_move(int id, vec2 window_px, glm::ivec2 window_size);
    /// The same three at a position in canvas units (y up).
    void pointer_down_canvas(int id, vec2 canvas);
    void pointer_up_canvas(int id, vec2 canvas);
    /// Moves between two frames collapse into the last one.
    void pointer_move_canvas(int id, vec2 canvas);
    /// Lets go of every pointer (the window lost focus): held buttons get their release, no click.
    void cancel_pointers();
    /// Window pixel (y down) to canvas units (y up) for a window of `window_size` pixels.
    static vec2 window_to_canvas(vec2 window_px, glm::ivec2 window_size);

    /// Text typed on the keyboard (UTF-8), for the focused input field.
    void type_text(std::string utf8);
    /// Backspace in the focused input field.
    void erase_back();
    /// Enter: ends the focused input field's edit.
    void submit_text();

    /// Presses (`down`) the first active button in draw order with a binding to `operation` of
    /// `target`, or lets go of such a press as if lifted over it (release, then click); false when
    /// no active button is bound to it. A non-interactable one ignores it, as it would a finger.
    bool press_button(Component& target, const OperationInfo& operation, bool down,
                      const MessageArg* arg = nullptr) override;

    /// The input field that has the keyboard; nullptr when none.
    InputField* focused_field() const { return focus_.get(); }
    /// Whether a raycast target lies under `canvas` (the UI wants a pointer going down there).
    bool over_ui(vec2 canvas) const;

    void on_input() override;

private:
    static constexpr std::size_t kEvents = 32; // a frame's pointer events that take no heap
    enum class Kind { Down, Up, Move, Cancel, PressButton, ReleaseButton, Type, Erase, Submit };
    struct Event {
        explicit Event(Kind k, int pointer = 0, vec2 where = vec2(0.0f)) : kind(k), id(pointer), at(where) {}
        Kind kind;
        int id = 0;
        vec2 at{0.0f};
        Weak<Button> button;  ///< PressButton, ReleaseButton
        std::string text;     ///< Type
    };

    void handle(const Event& e);
    void down(int id, vec2 at);
    Button* button_under(vec2 at) const;
    void focus(InputField* field);
    void edit(const Event& e);

    Scene* scene_;
    std::vector<Event> queue_;
    std::vector<Event> batch_;   // the events being handled now (both have room for kEvents)
    ButtonHolds holds_;
    Weak<InputField> focus_;
};

} // namespace engine
