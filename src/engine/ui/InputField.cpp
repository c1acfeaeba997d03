/*
 * Edits UTF-8 text at its end, one whole sequence at a time, so a letter is never split. Letters
 * are counted by skipping continuation bytes: C3 A9 is two bytes but one letter.
 */
#include "engine/ui/InputField.h"

#include "engine/prefs/Utf8.h"

namespace engine {
namespace {

bool is_continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
// The cast matters where char is signed: bytes from 0x80 up would be negative there and count as
// control characters.
bool is_control(char byte) { return static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F; }

std::size_t letter_count(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += is_continuation(c) ? 0 : 1;
    return n;
}

} // namespace

void InputField::type(std::string_view utf8) {
    std::string clean = repair_utf8(utf8);
    std::size_t letters = letter_count(text);
    for (std::size_t at = 0; at < clean.size();) {
        std::size_t end = at + 1;
        while (end < clean.size() && is_continuation(clean[end])) ++end;
        // With a limit of 3 and "ab" present, typing "cd" adds c and stops at d.
        bool room = characterLimit <= 0 || letters < static_cast<std::size_t>(characterLimit);
        if (!room) break;
        if (!is_control(clean[at])) {
            text.append(clean, at, end - at);
            ++letters;
        }
        at = end;
    }
}

void InputField::erase_back() {
    if (text.empty()) return;
    // Step back over at most three continuation bytes to the sequence's lead byte.
    std::size_t at = text.size() - 1;
    while (at > 0 && is_continuation(text[at]) && text.size() - at < 4) --at;
    // If no lead byte was found within reach, the text is malformed and only its last byte goes.
    text.erase(is_continuation(text[at]) ? text.size() - 1 : at);
}

void InputField::end_edit() {
    // Cleared before the bindings run, so they see the field unfocused and an edit they begin is
    // not undone.
    focused_ = false;
    onEndEdit.invoke();
}

void InputField::describe(TypeBuilder<InputField>& t) {
    t.field("text", &InputField::text);
    t.field("placeholder", &InputField::placeholder);
    t.field("characterLimit", &InputField::characterLimit);
    t.field("interactable", &InputField::interactable);
    t.field("onEndEdit", &InputField::onEndEdit);
    t.field("size", &InputField::size);
    t.field("pivot", &InputField::pivot);
    t.field("fontSize", &InputField::fontSize);
    t.field("textColor", &InputField::textColor);
    t.field("placeholderColor", &InputField::placeholderColor);
    t.field("backgroundColor", &InputField::backgroundColor);
    t.hidden("focused", &InputField::focused_);
}

} // namespace engine
