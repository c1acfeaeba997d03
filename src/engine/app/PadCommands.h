#pragma once
// The scenario runner's game-pad command: `pad AXIS VALUE` moves a stick or trigger of the
// driving pad (LeftX, LeftY, RightX, RightY: -1..1, up and right positive; LeftTrigger,
// RightTrigger: 0..1). The pad's buttons are keys: `hold PadA`, `press PadStart`.
namespace engine {

class ScenarioRunner;

void add_pad_commands(ScenarioRunner& runner);

} // namespace engine
