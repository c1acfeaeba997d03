#pragma once
// Clip recipes of the game's own signals: shop, fuel station and level results.
#include "engine/audio/Clip.h"

namespace engine {

/// "till": three register keys, the drawer rolling out against its stop, and the bell; 1.1 s.
Clip till_clip();
/// "success": a bright rising arpeggio C5 E5 G5 C6 on a mallet, the last note ringing; 1.0 s.
Clip success_clip();
/// "lost": four falling tones G4 F#4 F4 E4, the last one long, wavering and sagging; 1.65 s.
Clip lost_clip();
/// "purchase": a coin chime, B5 then a ringing E6; 0.6 s.
Clip purchase_clip();
/// "error": two short low buzzes; 0.42 s.
Clip error_clip();

} // namespace engine
