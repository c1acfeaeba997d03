/*
 * Holds the runner's built-in script commands and the helpers they share. A handler gets the words
 * after the command name, checks them, then acts on the engine or prints to the runner's output;
 * on bad input it returns false with the reason in `error`. click, down and up share a path:
 * read_call() resolves the operation and its argument, and press_button() looks for a button bound
 * to it. add_builtin_commands() registers these handlers and then adds the query and soak
 * commands.
 */
#include "engine/app/ScenarioCommands.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include "engine/app/QueryCommands.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/app/Soak.h"
#include "engine/app/StateHash.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ButtonPresser.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/OperationTarget.h"
#include "engine/scene/Suggest.h"

namespace engine {
namespace {

using Args = std::vector<std::string>;
using nlohmann::json;

/// Most frames one `step` may run.
constexpr long kMaxStep = 10'000'000;

// Both bounds are inclusive. On failure the comma expression sets `error` and yields false, a form
// used throughout these handlers.
bool arity(const Args& args, std::size_t min, std::size_t max, const char* usage, std::string& error) {
    if (args.size() >= min && args.size() <= max) return true;
    return error = std::string("usage: ") + usage, false;
}

bool read_key(const std::string& name, KeyCode& key, std::string& error) {
    if (auto k = key_from_name(name)) return key = *k, true;
    std::vector<std::string> names;
    // The full list of names is built after a failed lookup, just to find a suggestion; it covers
    // the values from 0 up to, but not including, KeyCode::Count.
    for (int i = 0; i < static_cast<int>(KeyCode::Count); ++i) names.emplace_back(key_name(static_cast<KeyCode>(i)));
    return error = "unknown key " + quote_text(name) + did_you_mean(name, names), false;
}

bool read_number(const std::string& text, float& out, std::string& error) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // Infinity and NaN are refused although from_chars() parses them; axis() relies on this, as it
    // uses NAN to mean "off".
    if (ec == std::errc() && end == text.data() + text.size() && std::isfinite(out)) return true;
    return error = "expected a number, got " + quote_text(text), false;
}

bool step(ScenarioRunner& r, const Args& args, std::string& error) {
    if (!arity(args, 1, 1, "step FRAMES", error)) return false;
    long n = -1;
    auto [end, ec] = std::from_chars(args[0].data(), args[0].data() + args[0].size(), n);
    if (ec != std::errc() || end != args[0].data() + args[0].size() || n < 0 || n > kMaxStep)
        return error = "expected a frame count from 0 to " + std::to_string(kMaxStep), false;
    // The limit of kMaxStep makes the cast to int lossless. "step 0" is valid and asks for no
    // frames.
    r.step(static_cast<int>(n));
    return true;
}

bool one_key(const Args& args, const char* usage, KeyCode& key, std::string& error) {
    return arity(args, 1, 1, usage, error) && read_key(args[0], key, error);
}

bool hold(ScenarioRunner& r, const Args& args, std::string& error) {
    KeyCode key;
    if (!one_key(args, "hold KEY", key, error)) return false;
    // The key stays down across later steps until a script line or other input code releases it.
    r.engine().input().set_key(key, true);
    return true;
}

bool release(ScenarioRunner& r, const Args& args, std::string& error) {
    KeyCode key;
    if (!one_key(args, "release KEY", key, error)) return false;
    r.engine().input().set_key(key, false);
    return true;
}

bool press(ScenarioRunner& r, const Args& args, std::string& error) {
    KeyCode key;
    if (!one_key(args, "press KEY", key, error)) return false;
    // Goes through the runner, unlike hold and release, which set the key on the input directly.
    r.press(key);
    return true;
}

bool axis(ScenarioRunner& r, const Args& args, std::string& error) {
    static const std::vector<std::string> names = {"Vertical", "Horizontal", "Mouse X", "Mouse Y", "Mouse ScrollWheel"};
    if (!arity(args, 2, 2, "axis NAME VALUE (VALUE a number or off; quote names with spaces)", error)) return false;
    if (std::find(names.begin(), names.end(), args[0]) == names.end())
        return error = "unknown axis " + quote_text(args[0]) + did_you_mean(args[0], names), false;
    float value = 0.0f;
    // With "off", `value` keeps its initial 0, which is what a mouse axis is then held at.
    if (args[1] != "off" && !read_number(args[1], value, error)) return false;
    // The three mouse axes are held by the runner. The others are overridden on the input, where
    // NAN stands for "off"; a script cannot pass NAN as a number, so the two cannot be confused.
    if (args[0].rfind("Mouse", 0) == 0) r.hold_pointer_axis(args[0], value);
    else r.engine().input().override_axis(args[0], args[1] == "off" ? NAN : value);
    return true;
}

/// The script's argument word as JSON: numbers and true/false as such, anything else as text.
json arg_value(const OperationInfo& op, const std::string& word) {
    json value;
    std::string ignored;
    // For a text or object argument the word is kept as typed, so 12 stays the text "12"; for the
    // other kinds it becomes the number 12. A word that is not JSON also falls back to text.
    if (op.arg == ArgKind::Text || op.arg == ArgKind::Object || !parse_json(word, value, ignored)) return word;
    return value;
}

ButtonPresser* presser(Scene& scene) {
    // The first service that implements ButtonPresser is used; null means the scene has none, and
    // callers then treat the operation as having no button.
    for (const auto& s : scene.services())
        if (auto* p = dynamic_cast<ButtonPresser*>(s.get())) return p;
    return nullptr;
}

/// The operation and argument of a click, down or up line.
bool read_call(ScenarioRunner& r, const Args& args, OperationTarget& t, MessageArg& arg, std::string& error) {
    // need_scene() comes before scene_context(), which dereferences the scene.
    if (!arity(args, 1, 2, "click|down|up @Object:Type.operation [ARG]", error) || !need_scene(r, error)) return false;
    LoadContext ctx = scene_context(r);
    if (!resolve_operation(ctx, args[0], t, error)) return false;
    json value = args.size() > 1 ? arg_value(*t.operation, args[1]) : json();
    // A missing argument is passed as a null pointer, which keeps it distinct from a JSON null
    // typed in the script.
    return read_operation_arg(*t.operation, args.size() > 1 ? &value : nullptr, ctx, arg, error);
}

/// The button bound to the call (with the script's argument, when it gave one), pressed or
/// released; false when there is none.
bool press_button(ScenarioRunner& r, const OperationTarget& t, const MessageArg* arg, bool down) {
    // The scene is dereferenced without a test, so read_call() must have succeeded first.
    ButtonPresser* p = presser(*r.engine().scene());
    return p && p->press_button(*t.component, *t.operation, down, arg);
}

/// The argument to match buttons by: the script's, or none (any button of the operation).
const MessageArg* given(const Args& args, const MessageArg& arg) { return args.size() > 1 ? &arg : nullptr; }

bool click(ScenarioRunner& r, const Args& args, std::string& error) {
    OperationTarget t;
    MessageArg arg;
    if (!read_call(r, args, t, arg, error)) return false;
    // A bound button gets a press and then a release. Without one the operation is called
    // directly, once.
    if (press_button(r, t, given(args, arg), true)) press_button(r, t, given(args, arg), false);
    else t.operation->call(*t.component, arg);
    return true;
}

bool down(ScenarioRunner& r, const Args& args, std::string& error) {
    OperationTarget t;
    MessageArg arg;
    if (!read_call(r, args, t, arg, error)) return false;
    // The direct call is the fallback for the press, as in click(); a matching `up` then finds no
    // button and does nothing.
    if (!press_button(r, t, given(args, arg), true)) t.operation->call(*t.component, arg);
    return true;
}

bool up(ScenarioRunner& r, const Args& args, std::string& error) {
    OperationTarget t;
    MessageArg arg;
    if (!read_call(r, args, t, arg, error)) return false;
    press_button(r, t, given(args, arg), false); // without a button there is no release binding to run
    return true;
}

bool load(ScenarioRunner& r, const Args& args, std::string& error) {
    if (!arity(args, 1, 1, "load SCENE", error)) return false;
    // The message is put together after a failed load, when last_load_error() holds the reason.
    return r.engine().try_load_scene_now(args[0]) || (error = "cannot load: " + r.engine().last_load_error(), false);
}

std::string float_text(float v) {
    char text[32];
    // to_chars() writes the shortest digits that read back as the same float, so 0.1f prints as
    // 0.1. It adds no terminating zero, hence the string built from two pointers.
    auto [end, ec] = std::to_chars(text, text + sizeof text, v);
    return std::string(text, end);
}

bool prefs(ScenarioRunner& r, const Args& args, std::string& error) {
    if (!arity(args, 1, 1, "prefs KEY", error)) return false;
    const auto& entries = r.engine().prefs().entries();
    auto it = entries.find(args[0]);
    std::ostream& out = r.out() << args[0] << " ";
    // A missing key is an answer, not an error, so the script goes on. A stored text is printed as
    // a JSON string, whose escapes keep a line break in the value from splitting the output line.
    if (it == entries.end()) out << "absent";
    else if (auto* i = std::get_if<std::int32_t>(&it->second)) out << "int " << *i;
    else if (auto* f = std::get_if<float>(&it->second)) out << "float " << float_text(*f);
    else out << "text " << json(std::get<std::string>(it->second)).dump(-1, ' ', false, json::error_handler_t::replace);
    out << "\n";
    return true;
}

bool log(ScenarioRunner& r, const Args& args, std::string& error) {
    if (!arity(args, 0, 0, "log", error)) return false;
    // take() is used here as it is at the start of run_headless(), so a `log` line shows what was
    // written since the previous take.
    for (const std::string& line : Log::take()) r.out() << line << "\n";
    return true;
}

bool hash(ScenarioRunner& r, const Args& args, std::string& error) {
    if (!arity(args, 0, 0, "hash", error)) return false;
    // The hash is computed from both the scene and the preferences, so a change in either can
    // alter it.
    r.out() << hash_text(state_hash(r.engine().scene(), r.engine().prefs())) << "\n";
    return true;
}

} // namespace

void add_builtin_commands(ScenarioRunner& r) {
    r.set_command("step", step);
    r.set_command("hold", hold);
    r.set_command("release", release);
    r.set_command("press", press);
    r.set_command("axis", axis);
    r.set_command("click", click);
    r.set_command("down", down);
    r.set_command("up", up);
    r.set_command("load", load);
    r.set_command("prefs", prefs);
    r.set_command("log", log);
    r.set_command("hash", hash);
    add_query_commands(r);
    add_soak_command(r);
}

LoadContext scene_context(ScenarioRunner& r) {
    // Requires a loaded scene. Build the context anew in each command, because a `load` line can
    // replace the scene.
    return {*r.engine().scene(), r.engine().registry(), nullptr, "script"};
}

// Lets a script line fail with a message where the code after it would dereference a null scene.
bool need_scene(ScenarioRunner& r, std::string& error) {
    return r.engine().scene() != nullptr || (error = "no scene is loaded", false);
}

} // namespace engine
