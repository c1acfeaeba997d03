/*
 * Keeps each component type's table findable by name and by C++ type, and carries operation
 * arguments from JSON to a typed call. The name map owns the TypeInfo objects, while the type map
 * only points at them. For a call, parse_arg turns JSON into a MessageArg according to the
 * operation's ArgKind; arg_as then takes the parameter's value out, converting between some kinds
 * and giving a default otherwise.
 */
#include "engine/scene/Registry.h"

#include <cassert>

#include "engine/core/SceneObject.h"

namespace engine {

// The result points into the fields vector, so adding a field afterwards can invalidate it. With
// duplicate names the first one wins.
const FieldInfo* TypeInfo::field(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view n) const {
    for (auto& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

json TypeInfo::dump(const Component& c) const {
    json out = json::object();
    for (auto& f : fields) out[f.name] = f.write(c);
    return out;
}

TypeInfo& Registry::insert(std::unique_ptr<TypeInfo> info) {
    assert(!by_name_.count(info->name) && "component type registered twice: call register_components once");
    // Taken before info is moved away; moving the unique_ptr leaves the TypeInfo where it is, so
    // ref and the pointer in by_type_ stay valid.
    TypeInfo& ref = *info;
    by_type_[ref.type] = &ref;
    by_name_[ref.name] = std::move(info);
    return ref;
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::find(std::type_index type) const {
    auto it = by_type_.find(type);
    return it == by_type_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> Registry::types() const {
    std::vector<const TypeInfo*> out;
    for (auto& [n, t] : by_name_) out.push_back(t.get());
    return out;
}

const Registry::Shorthand* Registry::shorthand(std::string_view key) const {
    auto it = shorthands_.find(key);
    return it == shorthands_.end() ? nullptr : &it->second;
}

// Writes out only once the value has been read, so a failure leaves the old argument in place.
// None ignores j and succeeds.
bool parse_arg(ArgKind kind, const json& j, LoadContext& ctx, MessageArg& out, std::string& err) {
    switch (kind) {
    case ArgKind::None: out = std::monostate{}; return true;
    case ArgKind::Bool: { bool v; if (!FieldCodec<bool>::read(v, j, ctx, err)) return false; out = v; return true; }
    case ArgKind::Int: { int v; if (!FieldCodec<int>::read(v, j, ctx, err)) return false; out = v; return true; }
    case ArgKind::Float: { float v; if (!FieldCodec<float>::read(v, j, ctx, err)) return false; out = v; return true; }
    case ArgKind::Text: { std::string v; if (!FieldCodec<std::string>::read(v, j, ctx, err)) return false; out = v; return true; }
    case ArgKind::Object: {
        SceneObject* o = nullptr;
        if (!ctx.resolve_object(j, o, err)) return false;
        out = Weak<SceneObject>(o);
        return true;
    }
    }
    return false;
}

// An int is true unless it is 0; a float is not converted, so even 1.0f gives false.
template <> bool arg_as<bool>(const MessageArg& a) {
    if (auto* b = std::get_if<bool>(&a)) return *b;
    if (auto* i = std::get_if<int>(&a)) return *i != 0;
    return false;
}
// A float is cut toward zero: 2.9f gives 2 and -2.9f gives -2. A bool or text gives 0.
template <> int arg_as<int>(const MessageArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    return 0;
}
template <> float arg_as<float>(const MessageArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    return 0.0f;
}
template <> std::string arg_as<std::string>(const MessageArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    return {};
}
template <> SceneObject* arg_as<SceneObject*>(const MessageArg& a) {
    if (auto* o = std::get_if<Weak<SceneObject>>(&a)) return o->get();
    return nullptr;
}

} // namespace engine
