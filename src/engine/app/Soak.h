#pragma once
// The scenario runner's `soak FRAMES SEED`: random input for FRAMES frames, drawn from SEED —
// keys going down and up, the driving axes, and the scene's on-screen buttons pressed and let go —
// checking after every frame that no body's pose or velocity is NaN or absurd and that none has
// fallen below the world (the lowest static collider at the start, less a margin). A failure
// names the seed, the frame and the body, so `soak FRAMES SEED` replays it.
namespace engine {

class ScenarioRunner;

void add_soak_command(ScenarioRunner& runner);

} // namespace engine
