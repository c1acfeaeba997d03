/*
 * Turns raw pointer, touch, typing and scripted events into button holds and field focus in two
 * stages. The input calls only append to a queue, and on_input, run in the frame's input phase,
 * takes that queue as a batch and plays it in arrival order. Pointer positions are hit-tested when
 * an event is handled, so an event sees whatever earlier ones in the batch changed in the scene.
 * Button presses go on to the holds, while focus decides which field receives text.
 */
#include "engine/ui/UiCanvas.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasHit.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/InputField.h"

namespace engine {

UiCanvas::UiCanvas(Scene& scene) : scene_(&scene) {
    queue_.reserve(kEvents);
    batch_.reserve(kEvents);
}

void UiCanvas::pointer_down(int id, vec2 window_px, glm::ivec2 window_size) {
    pointer_down_canvas(id, window_to_canvas(window_px, window_size));
}
void UiCanvas::pointer_up(int id, vec2 window_px, glm::ivec2 window_size) {
    pointer_up_canvas(id, window_to_canvas(window_px, window_size));
}
void UiCanvas::pointer_move(int id, vec2 window_px, glm::ivec2 window_size) {
    pointer_move_canvas(id, window_to_canvas(window_px, window_size));
}
void UiCanvas::pointer_down_canvas(int id, vec2 canvas) { queue_.emplace_back(Kind::Down, id, canvas); }
void UiCanvas::pointer_up_canvas(int id, vec2 canvas) { queue_.emplace_back(Kind::Up, id, canvas); }
void UiCanvas::pointer_move_canvas(int id, vec2 canvas) {
    // Merges only with the newest queued event, so order is kept: moves of pointers 1, 1 become
    // one entry, but 1, 2, 1 stay three, and a down or up between two moves keeps its place.
    if (!queue_.empty() && queue_.back().kind == Kind::Move && queue_.back().id == id) queue_.back().at = canvas;
    else queue_.emplace_back(Kind::Move, id, canvas);
}
void UiCanvas::cancel_pointers() { queue_.emplace_back(Kind::Cancel); }

vec2 UiCanvas::window_to_canvas(vec2 window_px, glm::ivec2 window_size) {
    return engine::window_to_canvas(window_px, window_size);
}

void UiCanvas::type_text(std::string utf8) { queue_.emplace_back(Kind::Type).text = std::move(utf8); }
void UiCanvas::erase_back() { queue_.emplace_back(Kind::Erase); }
void UiCanvas::submit_text() { queue_.emplace_back(Kind::Submit); }

// The button is looked up at once, but its press waits in the queue. True therefore means a bound
// button was found, not that the press took effect. The walk visits every object, so the test of
// found keeps the first match.
bool UiCanvas::press_button(Component& target, const OperationInfo& operation, bool down, const MessageArg* arg) {
    Button* found = nullptr;
    for_each_in_draw_order(*scene_, [&](SceneObject& object) {
        Button* b = object.get_component<Button>();
        if (!found && b && b->enabled() && b->calls_operation(target, operation, arg)) found = b;
    });
    if (found) queue_.emplace_back(down ? Kind::PressButton : Kind::ReleaseButton).button = found;
    return found != nullptr;
}

bool UiCanvas::over_ui(vec2 canvas) const {
    return hit_test(*scene_, canvas).target != nullptr;
}

void UiCanvas::on_input() {
    holds_.drop_lost();
    // Done before the batch, so text queued for a field that has stopped accepting input is
    // dropped rather than typed into it.
    if (InputField* field = focus_.get(); field && !field->accepts_input()) focus(nullptr);
    // Bindings run from here may queue more events; those wait for the next frame.
    batch_.swap(queue_);
    // Handlers append to queue_, a separate vector, so this loop's iterators stay valid.
    for (const Event& e : batch_) handle(e);
    batch_.clear();
}

void UiCanvas::handle(const Event& e) {
    switch (e.kind) {
    case Kind::Down: return down(e.id, e.at);
    case Kind::Up: return holds_.pointer_up(e.id, button_under(e.at));
    case Kind::Move: return holds_.pointer_moved(e.id, button_under(e.at));
    case Kind::Cancel: return holds_.release_all();
    case Kind::PressButton:
        // The button may have been destroyed since it was queued; the weak handle is then null and
        // the event does nothing.
        if (Button* b = e.button.get()) holds_.script_down(*b);
        return;
    case Kind::ReleaseButton:
        if (Button* b = e.button.get()) holds_.script_up(*b);
        return;
    case Kind::Type:
    case Kind::Erase:
    case Kind::Submit: return edit(e);
    }
}

void UiCanvas::down(int id, vec2 at) {
    CanvasHit hit = hit_test(*scene_, at);
    // A press anywhere but on an accepting field, empty canvas included, ends the current edit,
    // and does so before the button gets the press.
    focus(hit.field && hit.field->accepts_input() ? hit.field : nullptr);
    holds_.pointer_down(id, hit.button);
}

Button* UiCanvas::button_under(vec2 at) const {
    return hit_test(*scene_, at).button;
}

void UiCanvas::focus(InputField* field) {
    InputField* old = focus_.get();
    if (old == field) return;
    // Set before the two callbacks, so focused_field() already gives the new field while they run.
    focus_.reset(field);
    if (old) old->end_edit();
    if (field) field->begin_edit();
}

void UiCanvas::edit(const Event& e) {
    InputField* field = focus_.get();
    if (!field) return;
    if (e.kind == Kind::Type) field->type(e.text);
    else if (e.kind == Kind::Erase) field->erase_back();
    else focus(nullptr);
}

} // namespace engine
