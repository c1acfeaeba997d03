#pragma once
// Taps an on-screen button the way a finger does: down and up on its face through the scene's UI
// canvas, one frame each, so only what is really on screen (active, on top, interactable) reacts.
#include <string_view>

#include "common/Harness.h"

namespace testing_support {

/// Taps the button object at `path` (at its node's canvas position); false when the scene has
/// no active object there or no canvas.
bool tap(Harness& h, std::string_view path);

} // namespace testing_support
