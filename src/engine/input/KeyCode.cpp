/*
 * Translates between key codes and their scene-file names through one table indexed by the enum
 * value. Code to name is a direct lookup, name to code a linear search over the same table, so the
 * two directions cannot disagree.
 */
#include "engine/input/KeyCode.h"

#include <array>

namespace engine {
namespace {
// The order must match KeyCode entry for entry: "A" sits at index 1 because KeyCode::A is 1. A key
// added to the enum needs its name at the same place here, or the names after it shift.
constexpr std::array<std::string_view, static_cast<std::size_t>(KeyCode::Count)> kNames = {
    "None",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
    "T", "U", "V", "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "Keypad0", "Keypad1", "Keypad2", "Keypad3", "Keypad4", "Keypad5", "Keypad6", "Keypad7", "Keypad8",
    "Keypad9", "KeypadPeriod", "KeypadDivide", "KeypadMultiply", "KeypadMinus", "KeypadPlus",
    "KeypadEnter",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "Space", "Return", "Escape", "Tab", "Backspace", "Insert", "Delete", "Home", "End", "PageUp",
    "PageDown",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Comma", "Period", "Minus", "Equals", "LeftBracket", "RightBracket", "Semicolon", "Quote",
    "Slash", "Backslash", "BackQuote", "CapsLock",
    "Mouse0", "Mouse1", "Mouse2", "Mouse3", "Mouse4", "Mouse5", "Mouse6",
    "PadA", "PadB", "PadX", "PadY", "PadBack", "PadGuide", "PadStart", "PadLeftStick",
    "PadRightStick", "PadLeftShoulder", "PadRightShoulder", "PadUp", "PadDown", "PadLeft",
    "PadRight", "PadLeftTrigger", "PadRightTrigger",
};
} // namespace

// A negative code becomes a huge index in the cast, so the one bound check covers both ends.
std::string_view key_name(KeyCode key) {
    auto i = static_cast<std::size_t>(key);
    return i < kNames.size() ? kNames[i] : "None";
}

// The match is exact, case included; "None" yields KeyCode::None, not nullopt.
std::optional<KeyCode> key_from_name(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<KeyCode>(i);
    return std::nullopt;
}

} // namespace engine
