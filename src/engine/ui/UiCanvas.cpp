#include "engine/ui/UiCanvas.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasHit.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/InputField.h"

namespace engine {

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
void UiCanvas::pointer_move_canvas(int id, vec2 canvas) { queue_.emplace_back(Kind::Move, id, canvas); }
void UiCanvas::cancel_pointers() { queue_.emplace_back(Kind::Cancel); }

vec2 UiCanvas::window_to_canvas(vec2 window_px, glm::ivec2 window_size) {
    return engine::window_to_canvas(window_px, window_size);
}

void UiCanvas::type_text(std::string utf8) { queue_.emplace_back(Kind::Type).text = std::move(utf8); }
void UiCanvas::erase_back() { queue_.emplace_back(Kind::Erase); }
void UiCanvas::submit_text() { queue_.emplace_back(Kind::Submit); }

void UiCanvas::press_button(Button& button) { queue_.emplace_back(Kind::PressButton).button = button; }
void UiCanvas::release_button(Button& button) { queue_.emplace_back(Kind::ReleaseButton).button = button; }

bool UiCanvas::over_ui(vec2 canvas) const {
    return hit_test(*scene_, canvas).target != nullptr;
}

void UiCanvas::on_input() {
    drop_lost_holds();
    // Bindings run from here may queue more events; those wait for the next frame.
    batch_.swap(queue_);
    for (const Event& e : batch_) handle(e);
    batch_.clear();
}

void UiCanvas::handle(const Event& e) {
    switch (e.kind) {
    case Kind::Down: return down(e.id, e.at);
    case Kind::Up: return up(e.id, e.at);
    case Kind::Move: return move(e.id, e.at);
    case Kind::PressButton: return scripted_down(e.button.get());
    case Kind::ReleaseButton: return scripted_up(e.button.get());
    case Kind::Cancel:
        while (!pointers_.empty()) let_go(pointers_.size() - 1, false);
        return;
    case Kind::Type:
    case Kind::Erase:
    case Kind::Submit: return edit(e);
    }
}

std::optional<std::size_t> UiCanvas::find_pointer(int id) const {
    for (std::size_t i = 0; i < pointers_.size(); ++i)
        if (!pointers_[i].scripted && pointers_[i].id == id) return i;
    return std::nullopt;
}

void UiCanvas::down(int id, vec2 at) {
    // A second down without an up (a lost event) lets go of the first.
    if (auto i = find_pointer(id)) let_go(*i, false);
    CanvasHit hit = hit_test(*scene_, at);
    focus(hit.field && hit.field->accepts_input() ? hit.field : nullptr);
    Button* button = hit.button && hit.button->accepts_press() ? hit.button : nullptr;
    hold({id, at, Weak<Button>(button), false});
}

void UiCanvas::up(int id, vec2 at) {
    auto i = find_pointer(id);
    if (!i) return;
    Button* button = pointers_[*i].button.get();
    let_go(*i, button && hit_test(*scene_, at).button == button);
}

void UiCanvas::move(int id, vec2 at) {
    auto i = find_pointer(id);
    if (!i) return;
    pointers_[*i].at = at;
    if (Button* button = pointers_[*i].button.get()) button->set_pointer_over(hit_test(*scene_, at).button == button);
}

void UiCanvas::scripted_down(Button* button) {
    if (button && button->accepts_press()) hold({0, {}, Weak<Button>(button), true});
}

void UiCanvas::scripted_up(Button* button) {
    if (!button) return;
    for (std::size_t i = 0; i < pointers_.size(); ++i)
        if (pointers_[i].scripted && pointers_[i].button.get() == button) return let_go(i, true);
}

void UiCanvas::hold(Pointer pointer) {
    Button* button = pointer.button.get();
    bool first = button && !held_by_any(*button);
    pointers_.push_back(std::move(pointer));
    if (first) button->press();
}

void UiCanvas::let_go(std::size_t index, bool over_button) {
    Button* button = pointers_[index].button.get();
    pointers_.erase(pointers_.begin() + static_cast<std::ptrdiff_t>(index));
    if (button && !held_by_any(*button)) button->release(over_button && button->accepts_press());
}

bool UiCanvas::held_by_any(const Button& button) const {
    return std::any_of(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.button.get() == &button; });
}

// Buttons that stopped taking presses since the last frame (switched off, hidden, destroyed) are
// let go at once; a destroyed one has nothing left to run. The focused field likewise.
void UiCanvas::drop_lost_holds() {
    for (Pointer& p : pointers_) {
        Button* button = p.button.get();
        if (!button || button->accepts_press()) continue;
        for (Pointer& q : pointers_)
            if (q.button.get() == button) q.button.reset();
        button->release(false);
    }
    std::erase_if(pointers_, [](const Pointer& p) { return p.scripted && !p.button.get(); });
    if (InputField* field = focus_.get(); field && !field->accepts_input()) focus(nullptr);
}

void UiCanvas::focus(InputField* field) {
    InputField* old = focus_.get();
    if (old == field) return;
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
