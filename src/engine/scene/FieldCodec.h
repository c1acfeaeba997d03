#pragma once
// How one field type reads from and writes to scene-file JSON. Specialise FieldCodec<T> for a new
// field type (in the layer that owns the type); the field tables pick it up.
//   static const char* label();                                   // "float", "key code", ...
//   static bool read(T&, const nlohmann::json&, LoadContext&, std::string& error);
//   static nlohmann::json write(const T&);
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/LoadContext.h"

namespace engine {

using json = nlohmann::json;

template <class T, class Enable = void> struct FieldCodec; // no codec: a compile error names T

template <> struct FieldCodec<bool> {
    static const char* label() { return "boolean"; }
    static bool read(bool& v, const json& j, LoadContext&, std::string& err);
    static json write(bool v) { return v; }
};
template <> struct FieldCodec<int> {
    static const char* label() { return "integer"; }
    static bool read(int& v, const json& j, LoadContext&, std::string& err);
    static json write(int v) { return v; }
};
template <> struct FieldCodec<float> {
    static const char* label() { return "number"; }
    static bool read(float& v, const json& j, LoadContext&, std::string& err);
    static json write(float v);
};
template <> struct FieldCodec<std::string> {
    static const char* label() { return "text"; }
    static bool read(std::string& v, const json& j, LoadContext&, std::string& err);
    static json write(const std::string& v) { return v; }
};
template <> struct FieldCodec<vec2> {
    static const char* label() { return "[x, y]"; }
    static bool read(vec2& v, const json& j, LoadContext&, std::string& err);
    static json write(vec2 v);
};
template <> struct FieldCodec<vec3> {
    static const char* label() { return "[x, y, z]"; }
    static bool read(vec3& v, const json& j, LoadContext&, std::string& err);
    static json write(vec3 v);
};
/// Rotations are written as Euler angles in degrees.
template <> struct FieldCodec<quat> {
    static const char* label() { return "[x, y, z] Euler degrees"; }
    static bool read(quat& v, const json& j, LoadContext&, std::string& err);
    static json write(quat v);
};
template <> struct FieldCodec<KeyCode> {
    static const char* label() { return "key name"; }
    static bool read(KeyCode& v, const json& j, LoadContext&, std::string& err);
    static json write(KeyCode v);
};
/// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] floats in [0, 1].
template <> struct FieldCodec<Color> {
    static const char* label() { return "colour"; }
    static bool read(Color& v, const json& j, LoadContext&, std::string& err);
    static json write(Color v);
};
/// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] integers in [0, 255].
template <> struct FieldCodec<Color32> {
    static const char* label() { return "UI colour"; }
    static bool read(Color32& v, const json& j, LoadContext&, std::string& err);
    static json write(Color32 v);
};

/// "@Path" references an object (inactive ones too); null leaves it empty.
template <> struct FieldCodec<Weak<SceneObject>> {
    static const char* label() { return "object reference"; }
    static bool read(Weak<SceneObject>& v, const json& j, LoadContext& ctx, std::string& err);
    static json write(const Weak<SceneObject>& v);
};
template <> struct FieldCodec<Weak<Node>> {
    static const char* label() { return "node reference"; }
    static bool read(Weak<Node>& v, const json& j, LoadContext& ctx, std::string& err);
    static json write(const Weak<Node>& v);
};
/// "@Path:Type" (or "@Path", taking the first component of the field's type on that object).
template <class T> struct FieldCodec<Weak<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static const char* label() { return "component reference"; }
    static bool read(Weak<T>& v, const json& j, LoadContext& ctx, std::string& err) {
        Component* c = nullptr;
        if (!ctx.resolve_component(j, c, [](Component* x) { return dynamic_cast<T*>(x) != nullptr; }, err))
            return false;
        v = Weak<T>(c ? dynamic_cast<T*>(c) : nullptr);
        return true;
    }
    static json write(const Weak<T>& v) { return LoadContext::describe(v.get()); }
};

template <class T, class A> struct FieldCodec<std::vector<T, A>> {
    static std::string label_text() { return std::string("array of ") + FieldCodec<T>::label(); }
    static const char* label() { return "array"; }
    static bool read(std::vector<T, A>& v, const json& j, LoadContext& ctx, std::string& err) {
        if (!j.is_array()) { err = std::string("expected an array of ") + FieldCodec<T>::label(); return false; }
        std::vector<T, A> out(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<T>::read(out[i], j[i], ctx, err)) { err = "[" + std::to_string(i) + "]: " + err; return false; }
        }
        v = std::move(out);
        return true;
    }
    static json write(const std::vector<T, A>& v) {
        json a = json::array();
        for (const T& x : v) a.push_back(FieldCodec<T>::write(x));
        return a;
    }
};

/// Enums: specialise EnumNames<E> with `static constexpr std::pair<E, const char*> names[] = {...};`
template <class E> struct EnumNames;
template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E> && !std::is_same_v<E, KeyCode>>> {
    static const char* label() { return "name"; }
    static bool read(E& v, const json& j, LoadContext&, std::string& err) {
        if (j.is_string())
            for (auto& [e, n] : EnumNames<E>::names)
                if (j.get_ref<const std::string&>() == n) { v = e; return true; }
        err = "expected one of";
        for (auto& [e, n] : EnumNames<E>::names) err += std::string(" \"") + n + "\"";
        return false;
    }
    static json write(E v) {
        for (auto& [e, n] : EnumNames<E>::names)
            if (e == v) return n;
        return nullptr;
    }
};

} // namespace engine
