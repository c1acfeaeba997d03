#pragma once
// Clip recipes of a diesel engine: the idle loop that plays while it runs (its pitch is raised
// for revs), the starter, and the rundown when it is switched off.
#include "engine/audio/Clip.h"

namespace engine {

/// "engine_loop": six-cylinder diesel idle at about 800 rpm, 1.05 s, loops without a seam.
Clip engine_loop_clip();
/// "starter": 0.8 s of starter-motor whine dipping at every compression, then the engine
/// catches with a short flare; 1.2 s.
Clip starter_clip();
/// "engine_stop": the firings slow down and fade, and the block settles; 1.4 s.
Clip engine_stop_clip();

} // namespace engine
