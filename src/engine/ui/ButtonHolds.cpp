/*
 * Keeps two lists in step: pointers_ has an entry for each pointer or script press that is down,
 * and the first held_ entries of holds_ stand for the buttons they hold. add opens a hold and
 * presses the button for its first pointer; remove erases a pointer and, once no other holds that
 * button, has finish release it. The lists are updated before bindings run, since those may press
 * or release buttons themselves. A stored button address is only compared; the live button is
 * reached through the hold's weak handle.
 */
#include "engine/ui/ButtonHolds.h"

#include <algorithm>

#include "engine/ui/Button.h"

namespace engine {

ButtonHolds::ButtonHolds() : holds_(kRoom) {
    pointers_.reserve(kRoom);
    for (Hold& h : holds_) h.release.calls.reserve(4);
}

void ButtonHolds::pointer_down(int id, Button* button) {
    if (std::ptrdiff_t i = find(id); i >= 0) remove(static_cast<std::size_t>(i), false);
    // A pointer that lands on nothing pressable is still recorded, with a null button, so its
    // later moves and lift find an entry and do nothing.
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
    // The id 0 is a filler: find skips scripted entries, so it cannot clash with a real pointer 0.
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
    for (std::size_t h = 0; h < held_;) {
        Button* b = holds_[h].button.get();
        if (b && b->accepts_press()) { ++h; continue; }
        Button* identity = holds_[h].identity;
        // Script presses of the lost button end here, but real pointers are still down, so they
        // stay listed holding nothing and their lift releases nothing a second time.
        std::erase_if(pointers_, [&](const Pointer& p) { return p.scripted && p.holds == identity; });
        for (Pointer& p : pointers_)
            if (p.holds == identity) p.holds = nullptr;
        // h is not advanced, because finish moves the last live hold into this slot and it needs
        // checking too.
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
    if (held_ == holds_.size()) holds_.emplace_back();
    Hold& h = holds_[held_++];
    h.identity = b;
    h.button.reset(b);
    // Copied before press runs, as the press bindings may change the list or destroy the button.
    h.release.calls.assign(b->onRelease.calls.begin(), b->onRelease.calls.end());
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
// The ended hold's slot goes to the end of the live ones; the bindings may press buttons again,
// so a destroyed button's release runs from a copy.
void ButtonHolds::finish(Button* identity, bool clicked) {
    const Hold* found = hold_of(identity);
    if (!found) return;
    Hold& ended = holds_[static_cast<std::size_t>(found - holds_.data())];
    // With three live holds, ending slot 0 brings slot 2 forward and leaves the ended one at index
    // 2, just past the new held_ of 2.
    std::swap(ended, holds_[--held_]);
    Hold& last = holds_[held_];
    if (Button* b = last.button.get()) return b->release(clicked && b->accepts_press());
    const BindingList release = last.release;
    release.invoke();
}

const ButtonHolds::Hold* ButtonHolds::hold_of(const Button* identity) const {
    for (std::size_t h = 0; h < held_; ++h)
        if (holds_[h].identity == identity) return &holds_[h];
    return nullptr;
}

} // namespace engine
