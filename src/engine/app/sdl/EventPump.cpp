/*
 * Empties SDL's event queue into the engine's Input and a few flags. poll() passes each event to
 * handle(), which offers it to the game pads, then to the UI, and sends what is left to Input, the
 * engine or the window and key handlers. Those handlers only set flags for the app's own actions;
 * the app collects them through the take functions, which clear what they return. CursorState
 * works the other way, from the game's wishes to the window.
 */
#include "engine/app/sdl/EventPump.h"

#include "engine/app/sdl/KeyMap.h"
#include "engine/runtime/Engine.h"
#include "engine/input/Input.h"

namespace engine {

void EventPump::poll() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
}

bool EventPump::take_focus_lost() { return std::exchange(focus_lost_, false); }
bool EventPump::take_screenshot_request() { return std::exchange(screenshot_, false); }
bool EventPump::take_overlay_toggle() { return std::exchange(overlay_, false); }
bool EventPump::take_fullscreen_toggle() { return std::exchange(fullscreen_, false); }

void EventPump::handle(const SDL_Event& e) {
    if (pads_.handle(e, engine_->input())) return;
    // Releases always reach Input, so a key or button let go over the UI is not left held;
    // focus changes and quit are the window's whatever the UI does with them.
    bool always = e.type == SDL_KEYUP || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_WINDOWEVENT || e.type == SDL_QUIT;
    // The UI is called before always is looked at, so it sees releases too, even though it cannot
    // keep them from Input.
    if (ui_ && ui_(e) && !always) return;
    Input& in = engine_->input();
    switch (e.type) {
    case SDL_QUIT: engine_->quit(); break;
    case SDL_WINDOWEVENT: window_event(e.window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: key_event(e.key); break;
    case SDL_MOUSEMOTION:
        // SDL counts y downwards, so it is negated: a move up by 5 arrives as -5 and is passed on
        // as 5. Mouse events that SDL makes out of touches are left out.
        if (e.motion.which != SDL_TOUCH_MOUSEID) in.add_pointer_motion({static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)});
        break;
    case SDL_MOUSEWHEEL:
        in.add_wheel(static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID) in.set_key(key_of_mouse_button(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
        break;
    default: break;
    }
}

void EventPump::window_event(const SDL_WindowEvent& e) {
    if (e.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
    if (e.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
    focused_ = false;
    // Stays set until taken, so a loss is still reported when focus returns within the same
    // poll().
    focus_lost_ = true;
    engine_->input().release_all();
}

void EventPump::key_event(const SDL_KeyboardEvent& e) {
    bool down = e.type == SDL_KEYDOWN;
    // Key repeat is ignored here, or holding F11 would keep flipping the flag.
    if (down && !e.repeat) {
        const SDL_Scancode code = e.keysym.scancode;
        if (code == SDL_SCANCODE_F12) screenshot_ = true;
        // Flipped rather than set: two presses before the app takes the flag cancel out.
        if (code == SDL_SCANCODE_F3) overlay_ = !overlay_;
        if (code == SDL_SCANCODE_F11 || (code == SDL_SCANCODE_RETURN && (e.keysym.mod & KMOD_ALT))) fullscreen_ = !fullscreen_;
    }
    KeyCode key = key_of_scancode(e.keysym.scancode);
    if (key != KeyCode::None) engine_->input().set_key(key, down);
}

void CursorState::apply(bool locked, bool visible) {
    if (locked != (locked_ == 1)) {
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
        locked_ = locked;
    }
    // A locked cursor counts as hidden, whatever visible says.
    bool show = visible && !locked;
    if (show != (visible_ == 1)) {
        SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
        visible_ = show;
    }
}

} // namespace engine
