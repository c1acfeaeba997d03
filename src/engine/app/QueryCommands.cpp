/*
 * Adds script commands that print the state of an object or a component and change nothing in it.
 * Each handler resolves its single reference through object_of() or component_of(), which share
 * the checks in one_reference(), and then writes one line to the runner's output. A bad reference
 * sets `error` and prints nothing.
 */
#include "engine/app/QueryCommands.h"

#include <ostream>

#include "engine/app/ScenarioCommands.h"
#include "engine/app/ScenarioRunner.h"
#include "engine/core/Node.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

using Args = std::vector<std::string>;
using nlohmann::json;

// The scene check must pass before scene_context() is called, since that dereferences the scene
// pointer.
bool one_reference(ScenarioRunner& r, const Args& args, const char* usage, std::string& error) {
    if (args.size() == 1) return need_scene(r, error);
    return error = std::string("usage: ") + usage, false;
}

bool object_of(ScenarioRunner& r, const Args& args, const char* usage, SceneObject*& o, std::string& error) {
    if (!one_reference(r, args, usage, error)) return false;
    // The colon separates object from component: "@Crate" is accepted here and "@Crate:Gadget"
    // refused, the reverse of component_of().
    if (args[0].find(':') != std::string::npos) return error = "expected \"@Object\", without a component type", false;
    return scene_context(r).resolve_object(json(args[0]), o, error);
}

bool component_of(ScenarioRunner& r, const Args& args, const char* usage, Component*& c, std::string& error) {
    if (!one_reference(r, args, usage, error)) return false;
    if (args[0].find(':') == std::string::npos) return error = "expected \"@Object:Type\"", false;
    // The predicate accepts any component, so the type named in the reference alone decides.
    return scene_context(r).resolve_component(json(args[0]), c, [](Component*) { return true; }, error);
}

void print(ScenarioRunner& r, const json& line) {
    // An indent of -1 keeps the JSON on one line. The replace handler substitutes bytes that are
    // not valid UTF-8, where the default handler would throw.
    r.out() << line.dump(-1, ' ', false, json::error_handler_t::replace) << "\n";
}

bool dump(ScenarioRunner& r, const Args& args, std::string& error) {
    Component* c = nullptr;
    if (!component_of(r, args, "dump @Object:Type", c, error)) return false;
    print(r, r.engine().registry().type_of(*c)->dump(*c));
    return true;
}

bool pose(ScenarioRunner& r, const Args& args, std::string& error) {
    SceneObject* o = nullptr;
    if (!object_of(r, args, "pose @Object", o, error)) return false;
    print(r, {{"position", FieldCodec<vec3>::write(o->node().position())},
              {"rotation", FieldCodec<vec3>::write(o->node().euler_angles())}});
    return true;
}

bool active(ScenarioRunner& r, const Args& args, std::string& error) {
    SceneObject* o = nullptr;
    if (!object_of(r, args, "active @Object", o, error)) return false;
    // active_self() is consulted once active() is false. If the object and an ancestor are both
    // off, the answer is "itself".
    r.out() << (o->active() ? "active yes" : o->active_self() ? "active no (an ancestor is inactive)" : "active no (itself)")
            << "\n";
    return true;
}

bool enabled(ScenarioRunner& r, const Args& args, std::string& error) {
    Component* c = nullptr;
    if (!component_of(r, args, "enabled @Object:Type", c, error)) return false;
    r.out() << (c->enabled() ? "enabled yes" : "enabled no") << "\n";
    return true;
}

} // namespace

void add_query_commands(ScenarioRunner& r) {
    r.set_command("dump", dump);
    r.set_command("pose", pose);
    r.set_command("active", active);
    r.set_command("enabled", enabled);
}

} // namespace engine
