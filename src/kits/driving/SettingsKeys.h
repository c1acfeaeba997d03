#pragma once
// The player's sound and display settings, which the driving framework keeps under keys of its
// own (the game's full table, game/progress/PrefKeys.h, names them too). Stored format: never
// change the texts or types.
#include "engine/prefs/PrefKey.h"

namespace kits::driving::keys {

inline constexpr engine::FloatKey SoundVolume{"SoundVolume"}; ///< volume 0..1; absent means full volume
inline constexpr engine::IntKey SoundMuted{"SoundMuted"};     ///< 1 while the sound is muted
inline constexpr engine::IntKey PauseWhenAway{"PauseWhenAway"}; ///< 0 plays on (and is heard) while the window has no focus; absent: stands still
inline constexpr engine::IntKey Fullscreen{"Fullscreen"};     ///< 1 fills the screen, 0 a window; absent: the command line's choice

} // namespace kits::driving::keys
