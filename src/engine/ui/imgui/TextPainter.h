#pragma once
// Draws UI texts and input fields: lines laid out in a box by their alignment, turned with it.
#include <string_view>

#include <imgui.h>

#include "engine/ui/Text.h"
#include "engine/ui/imgui/BoxFrame.h"

namespace engine {

class InputField;
class UiFonts;

/// Draws `text` `pixels` high in `frame`, placed by `alignment`, in `color`.
void paint_text(ImDrawList& list, const BoxFrame& frame, const UiFonts& fonts, std::string_view text, float pixels,
                TextAlignment alignment, ImU32 color);

/// Draws an input field's box and its text (or placeholder); a focused one shows a blinking caret
/// (`time` in seconds drives the blink) and keeps the end of a long text in view.
void paint_input_field(ImDrawList& list, const BoxFrame& frame, const UiFonts& fonts, const InputField& field,
                       float pixels_per_unit, double time);

} // namespace engine
