/*
 * Turns a script into frames of the engine. run() cuts the text into lines, and run_line() splits
 * one into words, looks the first up in the command table and hands the rest to the command found,
 * which calls back into the runner. press() and hold_pointer_axis() leave input behind that step()
 * then uses: it feeds the held axes before each frame and lets the pressed keys go after it.
 */
#include "engine/app/ScenarioRunner.h"

#include <ostream>

#include "engine/app/Options.h"
#include "engine/app/PadCommands.h"
#include "engine/app/PrefCommands.h"
#include "engine/app/ScenarioCommands.h"
#include "engine/app/ScriptWords.h"
#include "engine/input/Input.h"
#include "engine/scene/Suggest.h"

namespace engine {

ScenarioRunner::ScenarioRunner(Engine& engine, float frame_time, std::ostream& out)
    : engine_(engine), frame_time_(frame_time), out_(out) {
    // set_command() replaces an entry of the same name, so where two of these sets share a name
    // the one added later wins.
    add_builtin_commands(*this);
    add_pad_commands(*this);
    add_pref_commands(*this);
}

void ScenarioRunner::set_command(const std::string& name, Command command) { commands_[name] = std::move(command); }

int ScenarioRunner::run(std::string_view script, const std::string& file, std::ostream& err) {
    for (std::size_t number = 1; !script.empty() && !engine_.quit_requested(); ++number) {
        const std::size_t end = script.find('\n');
        std::string_view line = script.substr(0, end);
        // The last line may lack its newline: find() then gives npos, the line is the whole rest
        // and script becomes empty, which ends the loop.
        script = end == std::string_view::npos ? std::string_view{} : script.substr(end + 1);
        std::string error;
        if (!run_line(line, error)) {
            err << file << ":" << number << ": " << error << "\n";
            return kExitBadInput;
        }
    }
    return 0;
}

bool ScenarioRunner::run_line(std::string_view line, std::string& error) {
    std::vector<std::string> words;
    if (!split_script_line(line, words, error)) return false;
    if (words.empty()) return true;
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) {
        std::vector<std::string> names;
        for (const auto& [name, command] : commands_) names.push_back(name);
        return error = "unknown command \"" + words[0] + "\"" + did_you_mean(words[0], names), false;
    }
    return it->second(*this, std::vector<std::string>(words.begin() + 1, words.end()), error);
}

void ScenarioRunner::step(int frames) {
    for (int i = 0; i < frames && !engine_.quit_requested(); ++i) {
        feed_pointer_axes();
        if (frame_watch) frame_watch(true);
        engine_.frame(frame_time_);
        if (frame_watch) frame_watch(false);
        // Clearing the list as well makes a press last one frame: after press(), step(3) runs one
        // frame with the key down and two with it up. With step(0) the key stays down for a later
        // step.
        for (KeyCode key : pressed_) engine_.input().set_key(key, false);
        pressed_.clear();
    }
}

void ScenarioRunner::press(KeyCode key) {
    engine_.input().set_key(key, true);
    pressed_.push_back(key);
}

void ScenarioRunner::hold_pointer_axis(const std::string& axis, float value) { pointer_axes_[axis] = value; }

void ScenarioRunner::feed_pointer_axes() {
    Input& input = engine_.input();
    // Names are not checked here: one that is neither "Mouse X" nor "Mouse Y" is fed to the wheel.
    for (const auto& [axis, value] : pointer_axes_) {
        if (axis == "Mouse X") input.add_pointer_motion({value / Input::kPointerScale, 0.0f});
        else if (axis == "Mouse Y") input.add_pointer_motion({0.0f, value / Input::kPointerScale});
        else input.add_wheel(value / Input::kWheelScale);
    }
}

} // namespace engine
