#include "engine/ui/ButtonHolds.h"

#include <algorithm>

#include "engine/ui/Button.h"

namespace engine {

void ButtonHolds::pointer_down(int id, Button* button) {
    if (std::ptrdiff_t i = find(id); i >= 0) remove(static_cast<std::size_t>(i), false);
    add({id, false, button && button->accepts_press() ? button : nullptr});
}

void ButtonHolds::pointer_up(int id, const Button* under) {
    std::ptrdiff_t i = find(id);
    if (i < 0) return;
    remove(static_cast<std::size_t>(i), under && under == pointers_[static_cast<std::size_t>(i)].holds);
}

void ButtonHolds::pointer_moved(int id, const Button* under) {
    if (Button* b = held_by(id)) b->set_pointer_over(under == b);
}

void ButtonHolds::script_down(Button& button) {
    bool already = std::any_of(pointers_.begin(), pointers_.end(),
                               [&](const Pointer& p) { return p.scripted && p.holds == &button; });
    if (!already && button.accepts_press()) add({0, true, &button});
}

void ButtonHolds::script_up(Button& button) {
    for (std::size_t i = 0; i < pointers_.size(); ++i)
        if (pointers_[i].scripted && pointers_[i].holds == &button) return remove(i, true);
}

void ButtonHolds::release_all() {
    while (!pointers_.empty()) remove(0, false);
}

void ButtonHolds::drop_lost() {
    for (std::size_t h = 0; h < holds_.size();) {
        Button* b = holds_[h].button.get();
        if (b && b->accepts_press()) { ++h; continue; }
        Button* identity = holds_[h].identity;
        std::erase_if(pointers_, [&](const Pointer& p) { return p.scripted && p.holds == identity; });
        for (Pointer& p : pointers_)
            if (p.holds == identity) p.holds = nullptr;
        finish(identity, false); // removes holds_[h]
    }
}

Button* ButtonHolds::held_by(int id) const {
    std::ptrdiff_t i = find(id);
    if (i < 0) return nullptr;
    const Hold* h = hold_of(pointers_[static_cast<std::size_t>(i)].holds);
    return h ? h->button.get() : nullptr;
}

std::ptrdiff_t ButtonHolds::find(int id) const {
    for (std::size_t i = 0; i < pointers_.size(); ++i)
        if (!pointers_[i].scripted && pointers_[i].id == id) return static_cast<std::ptrdiff_t>(i);
    return -1;
}

void ButtonHolds::add(Pointer pointer) {
    Button* b = pointer.holds;
    bool first = b && !hold_of(b);
    pointers_.push_back(pointer);
    if (!first) return;
    holds_.push_back({b, Weak<Button>(b), b->onRelease});
    b->press();
}

void ButtonHolds::remove(std::size_t index, bool over_button) {
    Button* identity = pointers_[index].holds;
    pointers_.erase(pointers_.begin() + static_cast<std::ptrdiff_t>(index));
    if (identity && !std::any_of(pointers_.begin(), pointers_.end(), [&](const Pointer& p) { return p.holds == identity; }))
        finish(identity, over_button);
}

// Ends the hold of `identity`: the live button releases itself; for a destroyed one, the release
// bindings kept from its press run.
void ButtonHolds::finish(Button* identity, bool clicked) {
    auto it = std::find_if(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.identity == identity; });
    if (it == holds_.end()) return;
    Hold ended = std::move(*it);
    holds_.erase(it);
    if (Button* b = ended.button.get()) b->release(clicked && b->accepts_press());
    else ended.release.invoke();
}

const ButtonHolds::Hold* ButtonHolds::hold_of(const Button* identity) const {
    for (const Hold& h : holds_)
        if (h.identity == identity) return &h;
    return nullptr;
}

} // namespace engine
