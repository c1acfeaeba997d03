#pragma once
// SDL scancodes and mouse buttons to the engine's key codes (by key position, so the bindings
// sit in the same place on every keyboard layout).
#include <SDL.h>

#include "engine/input/KeyCode.h"

namespace engine {

/// The key at `scancode`; KeyCode::None for keys the engine does not know.
KeyCode key_of_scancode(SDL_Scancode scancode);
/// Mouse0 (left), Mouse1 (right), Mouse2 (middle), Mouse3/Mouse4 (side buttons); None otherwise.
KeyCode key_of_mouse_button(Uint8 button);

} // namespace engine
