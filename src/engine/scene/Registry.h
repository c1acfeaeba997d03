#pragma once
// The component registry: every component type with its field table and operations, filled by
// explicit register_components(Registry&) calls. One table per type drives scene loading,
// validation, the runner's dump and the inspector.
//
//   static void describe(TypeBuilder<CraneController>& t) {
//       t.field("speedArrow0", &CraneController::speedArrow0);   // public: settable from a file
//       t.required("hook", &CraneController::hook);              // public, must be set
//       t.hidden("onHook_Bool", &CraneController::onHook_Bool);  // private: inspect only
//       t.field("mass", &RigidBody::mass).within(0.001, 1e6);       // numbers outside are refused
//       t.op("koluindir", &CraneController::koluindir);
//   }
//   registry.add<CraneController>("CraneController");
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Message.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/ValueRange.h"

namespace engine {

struct FieldInfo {
    std::string name;
    bool is_public = true;  ///< settable from a scene file
    bool required = false;  ///< a reference that must be set (checked after loading)
    std::string label;      ///< value kind for error messages
    std::function<bool(Component&, const json&, LoadContext&, std::string&)> read;
    std::function<json(const Component&)> write;
    std::function<bool(const Component&)> is_set; ///< for required references
};

enum class ArgKind { None, Bool, Int, Float, Text, Object };

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const MessageArg&)> call;
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;

    const FieldInfo* field(std::string_view n) const;
    const OperationInfo* operation(std::string_view n) const;
    /// Every field (public and private) as one JSON object, in table order.
    json dump(const Component& c) const;
};

/// Converts an argument from a binding or a script to the operation's parameter type.
bool parse_arg(ArgKind kind, const json& j, LoadContext& ctx, MessageArg& out, std::string& err);
template <class A> A arg_as(const MessageArg& a);

template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M, class C> TypeBuilder& field(std::string name, M C::*member) {
        return add(std::move(name), member, true, false);
    }
    template <class M, class C> TypeBuilder& required(std::string name, M C::*member) {
        return add(std::move(name), member, true, true);
    }
    template <class M, class C> TypeBuilder& hidden(std::string name, M C::*member) {
        return add(std::move(name), member, false, false);
    }
    /// A public field behind a getter and a setter (engine components that must react to a change).
    template <class V, class C1, class C2>
    TypeBuilder& property(std::string name, V (C1::*get)() const, void (C2::*set)(V)) {
        FieldInfo f = make_field(std::move(name), true, false, FieldCodec<std::decay_t<V>>::label());
        f.read = [get, set](Component& c, const json& j, LoadContext& ctx, std::string& err) {
            std::decay_t<V> v = (static_cast<const T&>(c).*get)();
            if (!FieldCodec<std::decay_t<V>>::read(v, j, ctx, err)) return false;
            (static_cast<T&>(c).*set)(v);
            return true;
        };
        f.write = [get](const Component& c) { return FieldCodec<std::decay_t<V>>::write((static_cast<const T&>(c).*get)()); };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    /// The field added last refuses numbers outside [lo, hi] (each number of a vector).
    TypeBuilder& within(double lo, double hi) {
        FieldInfo& f = info_.fields.back();
        f.read = [read = std::move(f.read), range = ValueRange{lo, hi}](Component& c, const json& j, LoadContext& ctx,
                                                                       std::string& err) {
            err = out_of_range(j, range);
            return err.empty() && read(c, j, ctx, err);
        };
        return *this;
    }
    template <class C> TypeBuilder& op(std::string name, void (C::*fn)()) {
        OperationInfo o;
        o.name = std::move(name);
        o.call = [fn](Component& c, const MessageArg&) { (static_cast<T&>(c).*fn)(); };
        info_.operations.push_back(std::move(o));
        return *this;
    }
    template <class C, class A> TypeBuilder& op(std::string name, void (C::*fn)(A)) {
        using Arg = std::decay_t<A>;
        OperationInfo o;
        o.name = std::move(name);
        o.arg = arg_kind<Arg>();
        o.call = [fn](Component& c, const MessageArg& a) { (static_cast<T&>(c).*fn)(arg_as<Arg>(a)); };
        info_.operations.push_back(std::move(o));
        return *this;
    }

private:
    static FieldInfo make_field(std::string name, bool pub, bool req, const char* label) {
        FieldInfo f;
        f.name = std::move(name);
        f.is_public = pub;
        f.required = req;
        f.label = label;
        return f;
    }
    template <class Arg> static constexpr ArgKind arg_kind() {
        if constexpr (std::is_same_v<Arg, bool>) return ArgKind::Bool;
        else if constexpr (std::is_same_v<Arg, int>) return ArgKind::Int;
        else if constexpr (std::is_same_v<Arg, float>) return ArgKind::Float;
        else if constexpr (std::is_same_v<Arg, std::string>) return ArgKind::Text;
        else { static_assert(std::is_same_v<Arg, SceneObject*>, "unsupported operation argument"); return ArgKind::Object; }
    }
    template <class M, class C> TypeBuilder& add(std::string name, M C::*member, bool pub, bool req) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the component or a base");
        FieldInfo f = make_field(std::move(name), pub, req, FieldCodec<M>::label());
        f.read = [member](Component& c, const json& j, LoadContext& ctx, std::string& err) {
            return FieldCodec<M>::read(static_cast<T&>(c).*member, j, ctx, err);
        };
        f.write = [member](const Component& c) { return FieldCodec<M>::write(static_cast<const T&>(c).*member); };
        if constexpr (requires(const M& m) { m.get(); })
            f.is_set = [member](const Component& c) { return (static_cast<const T&>(c).*member).get() != nullptr; };
        info_.fields.push_back(std::move(f));
        return *this;
    }
    TypeInfo& info_;
};

class Registry {
public:
    /// Per-object shorthand keys of scene files ("mesh", "collider", "rigidbody").
    using Shorthand = std::function<bool(SceneObject&, const json&, LoadContext&, std::string& err)>;

    template <class T> TypeInfo& add(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = std::move(name);
        info->type = typeid(T);
        info->create = [] { return std::make_unique<T>(); };
        TypeBuilder<T> b(*info);
        if constexpr (requires { T::describe(b); }) T::describe(b);
        return insert(std::move(info));
    }

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    const TypeInfo* type_of(const Component& c) const { return find(std::type_index(typeid(c))); }
    /// Every type, sorted by name.
    std::vector<const TypeInfo*> types() const;

    void add_shorthand(std::string key, Shorthand s) { shorthands_[std::move(key)] = std::move(s); }
    const Shorthand* shorthand(std::string_view key) const;

private:
    TypeInfo& insert(std::unique_ptr<TypeInfo> info);
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> by_name_;
    std::map<std::type_index, TypeInfo*> by_type_;
    std::map<std::string, Shorthand, std::less<>> shorthands_;
};

} // namespace engine
