/*
 * Adds the `pad` script command, which checks an axis name and a value and sets that axis on the
 * engine's input.
 */
#include "engine/app/PadCommands.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/app/ScenarioRunner.h"
#include "engine/input/Input.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/Suggest.h"

namespace engine {
namespace {

// The position in this list is cast to PadAxis, so the names must stay in the order of that enum.
const std::vector<std::string> kAxisNames = {"LeftX", "LeftY", "RightX", "RightY", "LeftTrigger", "RightTrigger"};

bool pad(ScenarioRunner& r, const std::vector<std::string>& args, std::string& error) {
    if (args.size() != 2) return error = "usage: pad AXIS VALUE", false;
    auto it = std::find(kAxisNames.begin(), kAxisNames.end(), args[0]);
    if (it == kAxisNames.end()) return error = "unknown pad axis " + quote_text(args[0]) + did_you_mean(args[0], kAxisNames), false;
    float value = 0.0f;
    auto [end, ec] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), value);
    // Trailing characters are refused, as in "0.5x", and so is a leading '+', which from_chars()
    // does not take. The negated comparison refuses NaN as well.
    if (ec != std::errc() || end != args[1].data() + args[1].size() || !(std::fabs(value) <= 1.0f))
        return error = "expected a number from -1 to 1, got " + quote_text(args[1]), false;
    r.engine().input().set_pad_axis(static_cast<PadAxis>(it - kAxisNames.begin()), value);
    return true;
}

} // namespace

void add_pad_commands(ScenarioRunner& runner) { runner.set_command("pad", pad); }

} // namespace engine
