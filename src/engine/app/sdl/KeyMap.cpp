/*
 * Translates SDL scancodes and mouse buttons to engine key codes without keeping any state.
 * Scancodes in a consecutive run are mapped by their distance from the run's first key, and the
 * rest are looked up in a small table. This needs KeyCode to list A to Z, Alpha1 to Alpha9,
 * Keypad1 to Keypad9 and F1 to F12 consecutively, in SDL's order.
 */
#include "engine/app/sdl/KeyMap.h"

#include <utility>

namespace engine {
namespace {

/// Keys whose scancodes do not follow a run of letters, digits or function keys.
constexpr std::pair<SDL_Scancode, KeyCode> kSingles[] = {
    {SDL_SCANCODE_0, KeyCode::Alpha0},          {SDL_SCANCODE_KP_0, KeyCode::Keypad0},
    {SDL_SCANCODE_KP_PERIOD, KeyCode::KeypadPeriod}, {SDL_SCANCODE_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDL_SCANCODE_KP_MULTIPLY, KeyCode::KeypadMultiply}, {SDL_SCANCODE_KP_MINUS, KeyCode::KeypadMinus},
    {SDL_SCANCODE_KP_PLUS, KeyCode::KeypadPlus}, {SDL_SCANCODE_KP_ENTER, KeyCode::KeypadEnter},
    {SDL_SCANCODE_UP, KeyCode::UpArrow},        {SDL_SCANCODE_DOWN, KeyCode::DownArrow},
    {SDL_SCANCODE_LEFT, KeyCode::LeftArrow},    {SDL_SCANCODE_RIGHT, KeyCode::RightArrow},
    {SDL_SCANCODE_SPACE, KeyCode::Space},       {SDL_SCANCODE_RETURN, KeyCode::Return},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},     {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace}, {SDL_SCANCODE_INSERT, KeyCode::Insert},
    {SDL_SCANCODE_DELETE, KeyCode::Delete},     {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_END, KeyCode::End},           {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown}, {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift}, {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl}, {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},     {SDL_SCANCODE_COMMA, KeyCode::Comma},
    {SDL_SCANCODE_PERIOD, KeyCode::Period},     {SDL_SCANCODE_MINUS, KeyCode::Minus},
    {SDL_SCANCODE_EQUALS, KeyCode::Equals},     {SDL_SCANCODE_LEFTBRACKET, KeyCode::LeftBracket},
    {SDL_SCANCODE_RIGHTBRACKET, KeyCode::RightBracket}, {SDL_SCANCODE_SEMICOLON, KeyCode::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, KeyCode::Quote},  {SDL_SCANCODE_SLASH, KeyCode::Slash},
    {SDL_SCANCODE_BACKSLASH, KeyCode::Backslash}, {SDL_SCANCODE_GRAVE, KeyCode::BackQuote},
    {SDL_SCANCODE_CAPSLOCK, KeyCode::CapsLock},
};

// Does no range check; callers test the scancode's range first.
KeyCode offset(KeyCode first, int steps) { return static_cast<KeyCode>(static_cast<int>(first) + steps); }

} // namespace

KeyCode key_of_scancode(SDL_Scancode s) {
    // SDL_SCANCODE_D lies 3 past SDL_SCANCODE_A, so it gives the key code 3 after KeyCode::A.
    if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return offset(KeyCode::A, s - SDL_SCANCODE_A);
    // SDL orders the digit rows 1..9 then 0.
    if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return offset(KeyCode::Alpha1, s - SDL_SCANCODE_1);
    // The keypad also runs 1 to 9 and then 0, so KP_0 is found in the table.
    if (s >= SDL_SCANCODE_KP_1 && s <= SDL_SCANCODE_KP_9) return offset(KeyCode::Keypad1, s - SDL_SCANCODE_KP_1);
    // The run ends at F12: SDL numbers F13 and up elsewhere, and they come out as None.
    if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return offset(KeyCode::F1, s - SDL_SCANCODE_F1);
    // A linear search is enough for a table this short; each scancode appears in it once.
    for (auto& [scancode, key] : kSingles)
        if (scancode == s) return key;
    return KeyCode::None;
}

// SDL numbers the buttons left, middle, right, while the engine puts right before middle, so a
// plain offset would swap those two.
KeyCode key_of_mouse_button(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return KeyCode::Mouse0;
    case SDL_BUTTON_RIGHT: return KeyCode::Mouse1;
    case SDL_BUTTON_MIDDLE: return KeyCode::Mouse2;
    case SDL_BUTTON_X1: return KeyCode::Mouse3;
    case SDL_BUTTON_X2: return KeyCode::Mouse4;
    default: return KeyCode::None;
    }
}

} // namespace engine
