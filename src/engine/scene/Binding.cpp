/*
 * Converts between a scene file's operation call and a Binding, and runs the call. Reading splits
 * the JSON into a call text and an optional argument, resolves the text to a component and
 * operation, then fits the argument to that operation. Writing goes the other way, producing a
 * form that the reader accepts when the target's type is known.
 */
#include "engine/scene/Binding.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/OperationTarget.h"

namespace engine {
namespace {

json arg_json(const MessageArg& arg) {
    if (auto* b = std::get_if<bool>(&arg)) return *b;
    if (auto* i = std::get_if<int>(&arg)) return *i;
    if (auto* f = std::get_if<float>(&arg)) return FieldCodec<float>::write(*f);
    if (auto* s = std::get_if<std::string>(&arg)) return *s;
    if (auto* o = std::get_if<Weak<SceneObject>>(&arg)) return LoadContext::describe(o->get());
    if (auto* c = std::get_if<Weak<Component>>(&arg)) return LoadContext::describe(c->get());
    return nullptr;
}

// `call` and `arg` point into `j`, so they are valid only while it lives. A value that is not an
// object is passed on whole as the call, and the caller checks that it is a text. A null `arg`
// means that none was written, which differs from a written JSON null.
bool split_call(const json& j, const json*& call, const json*& arg, std::string& err) {
    call = &j;
    arg = nullptr;
    if (!j.is_object()) return true;
    for (const auto& [key, value] : j.items())
        if (key != "call" && key != "arg") return err = "a binding has only \"call\" and \"arg\"", false;
    if (!j.contains("call")) return err = "missing \"call\": \"@Path:TypeName.operation\"", false;
    call = &j["call"];
    if (j.contains("arg")) arg = &j["arg"];
    return true;
}

} // namespace

void Binding::invoke() const {
    // get() is null when no operation is set, so `operation` can be used here without its own
    // test.
    if (Component* c = get()) operation->call(*c, arg);
}

bool FieldCodec<Binding>::read(Binding& v, const json& j, LoadContext& ctx, std::string& err) {
    if (j.is_null()) return v = Binding{}, true;
    const json* call = nullptr;
    const json* arg = nullptr;
    if (!split_call(j, call, arg, err)) return false;
    if (!call->is_string()) return err = "expected \"@Path:TypeName.operation\" or {\"call\": ..., \"arg\": ...}", false;
    OperationTarget t;
    MessageArg value;
    if (!resolve_operation(ctx, call->get_ref<const std::string&>(), t, err)) return false;
    if (!read_operation_arg(*t.operation, arg, ctx, value, err)) return false;
    // Assigned only after both the operation and its argument are accepted; a failed read leaves
    // the old binding as it was.
    v = Binding{Weak<Component>(t.component), t.type, t.operation, std::move(value)};
    return true;
}

json FieldCodec<Binding>::write(const Binding& v) {
    Component* c = v.get();
    if (!c) return nullptr;
    json call = "@" + c->object().path() + ":" + (v.type ? v.type->name : std::string("?")) + "." + v.operation->name;
    // A call without an argument takes the short text form; one with an argument needs the object
    // form.
    if (std::holds_alternative<std::monostate>(v.arg)) return call;
    return {{"call", call}, {"arg", arg_json(v.arg)}};
}

} // namespace engine
