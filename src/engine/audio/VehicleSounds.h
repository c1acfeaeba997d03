#pragma once
// Clip recipes of the truck's fittings: horn, indicator relay, ride-height suspension, coupling,
// and the crane's hydraulics.
#include "engine/audio/Clip.h"

namespace engine {

/// "horn": a two-trumpet air horn, a major third (G3 and B3), each trumpet a pair of slightly
/// detuned reeds; the note bends up as the air comes in; 1.0 s.
Clip horn_clip();
/// "indicator": the flasher relay, a sharp tick as it pulls in and a softer tock 0.35 s later
/// as it drops out; 0.7 s, one blink period, so it also loops in time with the lamps.
Clip indicator_clip();
/// "suspension": the air hiss and the hydraulic pump hum of the ride-height lift; 1.0 s loop.
Clip suspension_clip();
/// "suspension_stop": the valve closes with a clunk and the line vents with a short hiss; 0.7 s.
Clip suspension_stop_clip();
/// "hydraulics": a crane's hydraulic pump whining under load and the oil rushing through its
/// valves; 1.0 s loop.
Clip hydraulics_clip();
/// "coupling": the fifth-wheel jaw closes with a heavy metal clunk, then the latch drops; 0.8 s.
Clip coupling_clip();

} // namespace engine
