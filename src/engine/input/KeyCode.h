#pragma once
// Key codes: keyboard keys, mouse buttons and game-pad buttons, named as in scene files
// ("LeftShift", "Q", "PadA").
#include <optional>
#include <string_view>

namespace engine {

enum class KeyCode : int {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    KeypadPeriod, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    Space, Return, Escape, Tab, Backspace, Insert, Delete, Home, End, PageUp, PageDown,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Comma, Period, Minus, Equals, LeftBracket, RightBracket, Semicolon, Quote, Slash, Backslash,
    BackQuote, CapsLock,
    Mouse0, Mouse1, Mouse2, Mouse3, Mouse4, Mouse5, Mouse6,
    // Game-pad buttons of the driving pad (the first one connected); the triggers count as held
    // when pressed past half way.
    PadA, PadB, PadX, PadY, PadBack, PadGuide, PadStart, PadLeftStick, PadRightStick,
    PadLeftShoulder, PadRightShoulder, PadUp, PadDown, PadLeft, PadRight,
    PadLeftTrigger, PadRightTrigger,
    Count
};

/// The scene-file name of a key ("LeftShift"); "None" for KeyCode::None.
std::string_view key_name(KeyCode key);
/// The key of a scene-file name, or nullopt when no key has that name.
std::optional<KeyCode> key_from_name(std::string_view name);
/// Whether `key` is a game-pad button.
constexpr bool is_pad_key(KeyCode key) { return key >= KeyCode::PadA && key < KeyCode::Count; }

} // namespace engine
