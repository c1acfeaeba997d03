#pragma once
// Checks a playthrough script makes between its steps, as scenario-runner commands:
//   expect @Obj:Type FIELD OP VALUE   a field of the component (as `dump` shows it) compared with
//                                     a JSON value (a text field takes the word as written);
//                                     FIELD may index an array ("velocity.2");
//                                     OP is = != < > (numbers within 1e-4 count as equal)
//   expect_playing @Obj:AudioSource yes|no   whether the source's clip sounds and reaches the listener
//   expect_one_shots @Obj:AudioSource OP N   the one-shots the source has started so far
//   expect_log TEXT                   TEXT is among the log lines written since the last check
//   expect_enabled @Obj:Type yes|no   whether the component is enabled
//   expect_active @Obj yes|no         whether the object is shown (active with all its parents)
//   expect_position @Obj x|y|z OP VALUE   a world coordinate of the object (m)
//   expect_pref KEY OP VALUE          the stored preference (a number or a text; null when absent)
//   until FRAMES CHECK ARGS...        runs frames one at a time until the check holds (none if it
//                                     holds now), failing after FRAMES: drives read "hold W, until
//                                     the truck is past the gate" instead of tuned frame counts
// A failed check stops the script at its line, like any bad line.
#include "engine/app/ScenarioRunner.h"

namespace playthrough {

void add_checks(engine::ScenarioRunner& runner);

} // namespace playthrough
