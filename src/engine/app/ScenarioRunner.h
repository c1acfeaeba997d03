#pragma once
// The scenario runner: drives a run line by line from a script.
//   step N              run N frames at the fixed frame time
//   hold KEY            KEY down until released          release KEY   KEY up
//   press KEY           KEY down for one frame (down now, up after the next frame)
//   axis NAME VALUE     holds a named axis at VALUE ("off" lets it go): Vertical, Horizontal,
//                       "Mouse X", "Mouse Y", "Mouse ScrollWheel" (quotes keep the space)
//   click @Obj:Type.op [ARG]   press and release of the button bound to the operation, or a
//                       direct call when the scene has no such button (see ButtonPresser)
//   down / up @Obj:Type.op [ARG]   press or release only (without a button, down calls the
//                       operation and up does nothing)
//   load SCENE          loads a scene of the content folder now
//   dump @Obj:Type      every field of the component, public and private, as one JSON line
//   prefs KEY           the entry as "KEY int 5", "KEY float 0.5", "KEY text \"Ali\"" or "KEY absent"
//   log                 the log lines written since the last `log`
//   hash                the state hash (StateHash.h) as 16 hex digits
// Blank lines and # comments are skipped. dump, prefs, log and hash print to the output stream;
// a bad line stops the run with "FILE:LINE: reason" and exit code 2.
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/input/KeyCode.h"

namespace engine {

class ScenarioRunner {
public:
    /// One command: gets the words after its name; false with `error` when the line is bad.
    using Command = std::function<bool(ScenarioRunner&, const std::vector<std::string>& args, std::string& error)>;

    /// `frame_time`: seconds per frame of `step`. Output of dump, prefs, log and hash goes to `out`.
    ScenarioRunner(Engine& engine, float frame_time, std::ostream& out);

    /// Runs every line of `script`; 0 when all ran (or the game quit), kExitBadInput after
    /// writing "FILE:LINE: reason" to `err`. `file` names the script in errors.
    int run(std::string_view script, const std::string& file, std::ostream& err);
    /// Adds a command or replaces one (a layer's own, a test's).
    void set_command(const std::string& name, Command command);

    Engine& engine() { return engine_; }
    std::ostream& out() { return out_; }
    /// Runs `frames` frames; keys of `press` go up after the first, held axes are fed to each.
    void step(int frames);
    /// Down now, up after the next frame.
    void press(KeyCode key);
    /// Holds a pointer axis ("Mouse X", "Mouse Y", "Mouse ScrollWheel") at `value` every frame.
    void hold_pointer_axis(const std::string& axis, float value);
    /// Called right before (true) and right after (false) each frame the runner runs, by any
    /// command (benchmarks measure what the frames alone cost).
    std::function<void(bool before)> frame_watch;

private:
    bool run_line(std::string_view line, std::string& error);
    void feed_pointer_axes();

    Engine& engine_;
    float frame_time_;
    std::ostream& out_;
    std::map<std::string, Command> commands_;
    std::vector<KeyCode> pressed_;              // go up after the next frame
    std::map<std::string, float> pointer_axes_; // held pointer axis values
};

} // namespace engine
