#pragma once
// Which pointers hold which buttons. The first pointer on a button presses it and the last to let
// go releases it (clicking it when lifted over it). A held button that stops taking presses
// (made non-interactable, hidden, disabled, destroyed) is released once, without a click; for a
// destroyed one the release bindings it had when pressed still run, so a motion it started stops.
// Room for kRoom pointers and holds is made up front and kept, so pressing and letting go of
// buttons takes no heap in play.
#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/BindingList.h"

namespace engine {

class Button;

class ButtonHolds {
public:
    static constexpr std::size_t kRoom = 16; ///< pointers and holds made room for at once

    ButtonHolds();

    /// Pointer `id` goes down on `button` (nullptr: on nothing pressable). A pointer already down
    /// under that id (its up was lost) lets go first.
    void pointer_down(int id, Button* button);
    /// Pointer `id` comes up with `under` beneath it (the button it would press there, or nullptr).
    void pointer_up(int id, const Button* under);
    /// Pointer `id` moved; its button looks pressed only while `under` is that button.
    void pointer_moved(int id, const Button* under);
    /// A script presses `button` (no position); one script press per button at a time.
    void script_down(Button& button);
    /// A script lets go of its press of `button`, as if lifted over it.
    void script_up(Button& button);
    /// Lets go of everything, without clicks (the window lost focus).
    void release_all();
    /// Releases the held buttons that stopped taking presses.
    void drop_lost();
    /// The live button pointer `id` holds; nullptr when none.
    Button* held_by(int id) const;

private:
    struct Pointer {
        int id;
        bool scripted;
        Button* holds;      // identity only; read through the matching Hold
    };
    struct Hold {
        Button* identity;
        Weak<Button> button;
        BindingList release; // as when pressed, for a button destroyed while held
    };

    std::ptrdiff_t find(int id) const;
    void add(Pointer pointer);
    void remove(std::size_t index, bool over_button);
    void finish(Button* identity, bool clicked);
    const Hold* hold_of(const Button* identity) const;

    std::vector<Pointer> pointers_;
    std::vector<Hold> holds_; // the first held_ are live; the rest keep their room for the next
    std::size_t held_ = 0;
};

} // namespace engine
