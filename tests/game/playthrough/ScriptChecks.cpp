/*
 * Turns the words of a playthrough script line into checks on the running game. Each check tests
 * its arguments, looks up a component, object, log line or preference, and returns true, or
 * returns false with the reason in `error`. Values pass through JSON, so one comparison serves
 * fields, coordinates, counts and preferences. The table in checks() feeds both the runner's
 * commands and `until`, which repeats a check between frames. `until` tells a bad line from a
 * condition not yet met by how the error text begins, so the wording of those messages is part of
 * the logic.
 */
#include "ScriptChecks.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Registry.h"

namespace playthrough {
namespace {

using Args = std::vector<std::string>;
using engine::json;

bool component(engine::ScenarioRunner& r, const std::string& ref, engine::Component*& out, std::string& error) {
    // The comma form used throughout sets the message and returns false in one statement. The
    // scene is tested first because the context below dereferences it.
    if (!r.engine().scene()) return error = "no scene is loaded", false;
    engine::LoadContext ctx{*r.engine().scene(), r.engine().registry(), nullptr, "script"};
    // The filter accepts every component; a check that needs a certain type narrows the result
    // itself, as audio_source() does.
    return ctx.resolve_component(json(ref), out, [](engine::Component*) { return true; }, error);
}

/// FIELD, or a path into it of names and indices (FIELD.N, FIELD.NAME.N) of the component's dump;
/// false when there is no such field.
bool field_value(const json& dump, const std::string& path, json& out) {
    out = dump;
    // The <= gives a path with a trailing dot one more round with an empty name, which is then
    // refused as an index and, unless the object has an empty key, as a name. For "velocity.2" the
    // first round takes "velocity" and sets `at` to 9, the second takes "2" and sets it to 11,
    // past the length of 10, which ends the loop.
    for (std::size_t at = 0; at <= path.size();) {
        const std::size_t dot = std::min(path.find('.', at), path.size());
        const std::string part = path.substr(at, dot - at);
        at = dot + 1;
        // An object is entered by name, an array by index. An index may have at most nine digits,
        // so std::stoul cannot overflow, and it must lie below the array's size; anything else
        // means there is no such field.
        if (out.is_object() && out.contains(part)) out = out.at(part);
        else if (out.is_array() && !part.empty() && part.size() < 10 && part.find_first_not_of("0123456789") == std::string::npos &&
                 std::stoul(part) < out.size())
            out = out.at(std::stoul(part));
        else return false;
    }
    return true;
}

bool compare(const json& actual, const std::string& op, const json& wanted) {
    if (actual.is_number() && wanted.is_number()) {
        const double a = actual.get<double>(), w = wanted.get<double>();
        // The tolerance lets a float such as 0.1f, slightly off 0.1 once widened to double, equal
        // the script's 0.1. It applies to = and != but not to < and >, so 1.00005 is both equal to
        // 1 and greater than 1.
        const bool same = std::abs(a - w) <= 1e-4;
        if (op == "=") return same;
        if (op == "!=") return !same;
        if (op == "<") return a < w;
        if (op == ">") return a > w;
    }
    // Reached by values that are not both numbers, which can be equal or different but have no
    // order: < and > fail for them, as does an unknown operator.
    if (op == "=") return actual == wanted;
    if (op == "!=") return actual != wanted;
    return false;
}

bool yes_no(const std::string& word, bool& out, std::string& error) {
    // Any other word is an error and not a "no", so a typing slip cannot pass as an expectation;
    // `out` is then left as it was.
    if (word != "yes" && word != "no") return error = "expected yes or no, not \"" + word + "\"", false;
    out = word == "yes";
    return true;
}

/// The script's VALUE word for comparing with `actual`: a text is compared with the word as written
/// ("-10", "0", "D"), anything else with the word read as JSON, a bare word being text.
json wanted_value(const json& actual, const std::string& word) {
    // The last argument turns parse exceptions off: a word that is not JSON comes back as a
    // discarded value, which the next line replaces with the word as text.
    json wanted = actual.is_string() ? json(word) : json::parse(word, nullptr, false);
    return wanted.is_discarded() ? json(word) : wanted;
}

bool expect(engine::ScenarioRunner& r, const Args& args, std::string& error) {
    // The usage text has to begin with the command's name and a space, as in the other checks:
    // that is how `until` knows to give up at once.
    if (args.size() != 4) return error = "expect @Obj:Type FIELD OP VALUE", false;
    engine::Component* c = nullptr;
    if (!component(r, args[0], c, error)) return false;
    const json dump = r.engine().registry().type_of(*c)->dump(*c);
    json actual;
    if (!field_value(dump, args[1], actual)) return error = args[0] + " has no field " + args[1], false;
    if (compare(actual, args[2], wanted_value(actual, args[3]))) return true;
    return error = args[0] + " " + args[1] + " is " + actual.dump() + ", expected " + args[2] + " " + args[3], false;
}

bool audio_source(engine::ScenarioRunner& r, const std::string& ref, engine::AudioSource*& out, std::string& error) {
    engine::Component* c = nullptr;
    if (!component(r, ref, c, error)) return false;
    // The cast gives null when the reference names a component of another type, and that null is
    // what the next line reports.
    out = dynamic_cast<engine::AudioSource*>(c);
    return out || (error = ref + " is not an AudioSource", false);
}

bool expect_playing(engine::ScenarioRunner& r, const Args& args, std::string& error) {
    bool wanted = false;
    engine::AudioSource* source = nullptr;
    if (args.size() != 2) return error = "expect_playing @Obj:AudioSource yes|no", false;
    if (!yes_no(args[1], wanted, error) || !audio_source(r, args[0], source, error)) return false;
    const engine::SourceState state = source->state();
    // A source that plays at gain 0, as a muted one does, counts as not heard, so "no" passes for
    // it.
    const bool heard = state.playing && state.gain > 0.0f;
    if (heard == wanted) return true;
    return error = args[0] + (wanted ? " is not heard" : " is playing " + std::string(state.clip)), false;
}

bool expect_one_shots(engine::ScenarioRunner& r, const Args& args, std::string& error) {
    engine::AudioSource* source = nullptr;
    if (args.size() != 3) return error = "expect_one_shots @Obj:AudioSource OP N", false;
    if (!audio_source(r, args[0], source, error)) return false;
    // The count runs on and is not reset by a check: waiting for "> 2" ends once the third
    // one-shot has started.
    const int started = source->state().one_shots_started;
    if (compare(json(started), args[1], json::parse(args[2], nullptr, false))) return true;
    return error = args[0] + " started " + std::to_string(started) + " one-shots, expected " + args[1] + " " + args[2], false;
}

bool expect_enabled(engine::ScenarioRunner& r, const Args& args, std::string& error) {
    bool wanted = false;
    engine::Component* c = nullptr;
    if (args.size() != 2) return error = "expect_enabled @Obj:Type yes|no", false;
    if (!yes_no(args[1], wanted, error) || !component(r, args[0], c, error)) return false;
    if (c->enabled() == wanted) return true;
    return error = args[0] + (wanted ? " is disabled" : " is enabled"), false;
}

bool expect_active(engine::ScenarioRunner& r, const Args& args, std::string& error) {
    bool wanted = false;
    if (args.size() != 2 || args[0].empty() || args[0][0] != '@') return error = "expect_active @Obj yes|no", false;
    if (!yes_no(args[1], wanted, error)) return false;
    if (!r.engine().scene()) return error = "no scene is loaded", false;
    // find_any is used because it also reaches hidden objects; without it "no" could not pass for
    // one. An object that does not exist fails either way.
    const engine::SceneObject* o = r.engine().scene()->find_any(args[0].substr(1));
    if (!o) return error = "no object " + args[0], false;
    if (o->active() == wanted) return true;
    return error = args[0] + (wanted ? " is hidden" : " is shown"), false;
}

bool expect_log(engine::ScenarioRunner&, const Args& args, std::string& error) {
    if (args.size() != 1) return error = "expect_log TEXT", false;
    // Taking the lines uses them up even when the check fails, so a second expect_log sees just
    // what was written after this one.
    const auto lines = engine::Log::take();
    // The text must equal a whole log line; a part of one does not match.
    if (std::find(lines.begin(), lines.end(), args[0]) != lines.end()) return true;
    return error = "no log line \"" + args[0] + "\" since the last check", false;
}

/// The stored entry at `key` (an integer, a float or a text); null when there is none.
json stored(const engine::Prefs& prefs, const std::string& key) {
    auto it = prefs.entries().find(key);
    if (it == prefs.entries().end()) return nullptr;
    // Each entry keeps its own kind, which decides how the script's word is read: a stored text
    // "5" is compared as text, a stored integer 5 as a number.
    return std::visit([](const auto& v) { return json(v); }, it->second);
}

bool expect_pref(engine::ScenarioRunner& r, const Args& args, std::string& error) {
    if (args.size() != 3) return error = "expect_pref KEY OP VALUE", false;
    // A missing key gives null, so "= null" passes for it while "= 0" fails: absent and zero are
    // told apart.
    const json actual = stored(r.engine().prefs(), args[0]);
    if (compare(actual, args[1], wanted_value(actual, args[2]))) return true;
    return error = "preference " + args[0] + " is " + actual.dump() + ", expected " + args[1] + " " + args[2], false;
}

bool expect_position(engine::ScenarioRunner& r, const Args& args, std::string& error) {
    // The length is tested too, because find() would also accept "xy" or an empty word as part of
    // "xyz".
    if (args.size() != 4 || args[1].size() != 1 || std::string("xyz").find(args[1]) == std::string::npos)
        return error = "expect_position @Obj x|y|z OP VALUE", false;
    if (!r.engine().scene()) return error = "no scene is loaded", false;
    // The @ is optional here, and unlike expect_active this looks for active objects, so a hidden
    // one is reported as not found.
    const engine::SceneObject* o = r.engine().scene()->find(args[0].substr(args[0].starts_with('@') ? 1 : 0));
    if (!o) return error = "no active object " + args[0], false;
    // The letter's place in "xyz" is the index of the coordinate: z gives 2.
    const float at = o->node().position()[int(std::string("xyz").find(args[1]))];
    if (compare(json(at), args[2], json::parse(args[3], nullptr, false))) return true;
    return error = args[0] + " " + args[1] + " is " + std::to_string(at) + ", expected " + args[2] + " " + args[3], false;
}

using Check = bool (*)(engine::ScenarioRunner&, const Args&, std::string&);

// A check added to this table becomes a script command and can be used under `until` as well.
// `until` itself is not in it, so it cannot be nested.
const std::vector<std::pair<std::string, Check>>& checks() {
    static const std::vector<std::pair<std::string, Check>> all = {
        {"expect", expect},           {"expect_playing", expect_playing}, {"expect_one_shots", expect_one_shots},
        {"expect_enabled", expect_enabled}, {"expect_active", expect_active}, {"expect_log", expect_log},
        {"expect_position", expect_position}, {"expect_pref", expect_pref}};
    return all;
}

/// until FRAMES CHECK ARGS...: runs frames one by one until the check holds, at most FRAMES of them,
/// so that a drive reads "hold W until the truck is past the gate" rather than a tuned frame count.
bool until(engine::ScenarioRunner& r, const Args& args, std::string& error) {
    if (args.size() < 2) return error = "until FRAMES CHECK ARGS...", false;
    const json limit = json::parse(args[0], nullptr, false);
    // A fraction such as 1.5 or a word that is not a number is refused here too, as neither parses
    // to an integer.
    if (!limit.is_number_integer() || limit.get<long>() < 1 || limit.get<long>() > 100000)
        return error = "expected a frame count from 1 to 100000, not \"" + args[0] + "\"", false;
    const auto it = std::find_if(checks().begin(), checks().end(), [&](const auto& c) { return c.first == args[1]; });
    if (it == checks().end()) return error = "until takes a check (expect, expect_position, ...), not \"" + args[1] + "\"", false;
    const Args rest(args.begin() + 2, args.end());
    // The check comes before the step, so one that already holds runs no frame. With FRAMES 2 the
    // order is check, step, check, step, check: three tries around two frames. Every try looks its
    // object up again, so no pointer is kept across a step.
    for (long frame = 0;; ++frame) {
        error.clear();
        if (it->second(r, rest, error)) return true;
        // Other failures, such as an object that is not active yet or a log line not yet written,
        // count as still waiting.
        if (error.starts_with("no scene") || error.starts_with(args[1] + " ")) return false; // a bad line, not a wait
        if (frame == limit.get<long>()) break;
        r.step(1);
    }
    // `error` was cleared before each try, so the message ends with the reason the last one
    // failed.
    return error = "still not after " + args[0] + " frames: " + error, false;
}

} // namespace

// Has to be called before the runner is given a script that uses these commands.
void add_checks(engine::ScenarioRunner& runner) {
    for (const auto& [name, check] : checks()) runner.set_command(name, check);
    runner.set_command("until", until);
}

} // namespace playthrough
