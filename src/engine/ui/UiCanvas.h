#pragma once
// The scene's UI canvas: takes pointer, touch and typing events as they arrive, queues them, and
// handles them in the frame's input phase (so a run is reproducible): presses, releases and
// clicks of buttons, and the keyboard focus of input fields.
//
// Pointer ids: the mouse is kMousePointer, touches use their finger id. Positions come in window
// pixels (y down) with the window's size, or directly in canvas units (y up).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/SceneService.h"

namespace engine {

class Scene;
class Button;
class InputField;

class UiCanvas : public SceneService, public Tracked {
public:
    static constexpr int kMousePointer = -1; ///< pointer id of the mouse

    explicit UiCanvas(Scene& scene) : scene_(&scene) {}

    void pointer_down(int id, vec2 window_px, glm::ivec2 window_size);
    void pointer_up(int id, vec2 window_px, glm::ivec2 window_size);
    void pointer_move(int id, vec2 window_px, glm::ivec2 window_size);
    void pointer_down_canvas(int id, vec2 canvas);
    void pointer_up_canvas(int id, vec2 canvas);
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

    /// Presses `button` as a pointer would, without a position (scenario scripts).
    void press_button(Button& button);
    /// Lets go of a press_button() press, as if lifted over the button (release, then click).
    void release_button(Button& button);

    /// The input field that has the keyboard; nullptr when none.
    InputField* focused_field() const { return focus_.get(); }
    /// Whether a raycast target lies under `canvas` (the UI wants a pointer going down there).
    bool over_ui(vec2 canvas) const;

    void on_input() override;

private:
    enum class Kind { Down, Up, Move, Cancel, PressButton, ReleaseButton, Type, Erase, Submit };
    struct Event {
        explicit Event(Kind k, int pointer = 0, vec2 where = vec2(0.0f)) : kind(k), id(pointer), at(where) {}
        Kind kind;
        int id = 0;
        vec2 at{0.0f};
        Weak<Button> button;  ///< PressButton, ReleaseButton
        std::string text;
    };
    struct Pointer {
        int id;
        vec2 at;
        Weak<Button> button;  ///< what it holds; empty once let go
        bool scripted;        ///< a press_button() press
    };

    void handle(const Event& e);
    void down(int id, vec2 at);
    void up(int id, vec2 at);
    void move(int id, vec2 at);
    void scripted_down(Button* button);
    void scripted_up(Button* button);
    void hold(Pointer pointer);
    void let_go(std::size_t index, bool over_button);
    void drop_lost_holds();
    void focus(InputField* field);
    void edit(const Event& e);
    std::optional<std::size_t> find_pointer(int id) const;
    bool held_by_any(const Button& button) const;

    Scene* scene_;
    std::vector<Event> queue_;
    std::vector<Event> batch_;   // the events being handled now
    std::vector<Pointer> pointers_;
    Weak<InputField> focus_;
};

} // namespace engine
