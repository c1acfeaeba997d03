/*
 * Adds the `setpref` script command. setpref() checks the argument count, the key and the type
 * name, then set_pref() converts the value and stores it. A value that does not convert returns
 * before the store is touched.
 */
#include "engine/app/PrefCommands.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/app/ScenarioRunner.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/Suggest.h"

namespace engine {
namespace {

/// `text` read whole as a number of type T; false for anything else (a sign alone, a trailing
/// letter, a value out of T's range, a float that is not finite).
template <class T> bool whole_number(const std::string& text, T& out) {
    // from_chars() leaves `out` unchanged when it fails, so callers initialize it; the finite test
    // below then reads a defined value.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(out)) return false;
    // Both tests are needed: "12abc" converts to 12 but stops early, while 99999999999 is read to
    // its end but overflows an int32.
    return ec == std::errc() && end == text.data() + text.size();
}

// `type` must already be one of the three names, because whatever is not "text" or "int" is read
// as a float.
bool set_pref(Prefs& prefs, const std::string& key, const std::string& type, const std::string& value, std::string& error) {
    if (type == "text") return prefs.set_string(key, value), true;
    if (type == "int") {
        std::int32_t i = 0;
        if (!whole_number(value, i)) return error = "expected a whole number, got " + quote_text(value), false;
        return prefs.set_int(key, i), true;
    }
    float f = 0.0f;
    if (!whole_number(value, f)) return error = "expected a number, got " + quote_text(value), false;
    return prefs.set_float(key, f), true;
}

bool setpref(ScenarioRunner& r, const std::vector<std::string>& args, std::string& error) {
    static const std::vector<std::string> types = {"int", "float", "text"};
    // An empty key is refused, but an empty value is let through: it is a valid text, and
    // whole_number() rejects it for the other types.
    if (args.size() != 3 || args[0].empty()) return error = "usage: setpref KEY int|float|text VALUE", false;
    if (std::find(types.begin(), types.end(), args[1]) == types.end())
        return error = "unknown type " + quote_text(args[1]) + did_you_mean(args[1], types), false;
    return set_pref(r.engine().prefs(), args[0], args[1], args[2], error);
}

} // namespace

void add_pref_commands(ScenarioRunner& runner) { runner.set_command("setpref", setpref); }

} // namespace engine
