#pragma once
// Draws an Image's sprite (and a rectangle's scrolling pattern) into its box.
#include <imgui.h>

#include "engine/ui/imgui/BoxFrame.h"

namespace engine {

class Image;

/// Draws `image` into `frame` in `color` (its colour with any button tint already applied).
void paint_sprite(ImDrawList& list, const BoxFrame& frame, const Image& image, ImU32 color);

} // namespace engine
