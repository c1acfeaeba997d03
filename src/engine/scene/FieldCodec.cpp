/*
 * Converts single field values between JSON and the engine's types, with one reader and one writer
 * per type. Readers return false with a reason in `err`, to which the caller adds the field and
 * its place. Numeric types share read_floats, colours share read_hex, and references are resolved
 * through the LoadContext.
 */
#include "engine/scene/FieldCodec.h"

#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"

namespace engine {
namespace {

// Accepts min_n to max_n numbers and leaves the slots beyond the given ones untouched, so callers
// can preset defaults there. Elements are stored as they pass: on false, `out` may already hold
// those before the bad one.
bool read_floats(const json& j, float* out, std::size_t min_n, std::size_t max_n, std::string& err) {
    if (!j.is_array() || j.size() < min_n || j.size() > max_n) {
        err = "expected an array of " + std::to_string(min_n) +
              (min_n == max_n ? "" : " to " + std::to_string(max_n)) + " numbers";
        return false;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) { err = "element " + std::to_string(i) + " is not a number"; return false; }
        double d = j[i].get<double>();
        // JSON numbers are read as double, so 1e39 is finite here but too large for a float. It
        // must be refused before the cast, whose result would be undefined.
        if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
            err = "element " + std::to_string(i) + " is out of range";
            return false;
        }
        out[i] = static_cast<float>(d);
    }
    return true;
}

// Gives -1 for anything that is not a hex digit, which lets read_hex test both digits of a pair
// after the lookup.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// "#RRGGBB" or "#RRGGBBAA" into bytes.
bool read_hex(const std::string& s, std::uint8_t out[4]) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    out[3] = 255;
    // `i` steps over digit pairs, with the '#' shifting each index by one: i = 0 reads s[1] and
    // s[2] into out[0], i = 2 reads s[3] and s[4] into out[1]. "#FF8000" gives 255, 128, 0 and
    // keeps the preset alpha of 255; only the nine-character form reaches out[3].
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        int hi = hex_digit(s[i + 1]), lo = i + 2 < s.size() ? hex_digit(s[i + 2]) : -1;
        if (hi < 0 || lo < 0) return false;
        out[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return true;
}

json round_float(float v) {
    // Shortest text that reads back as the same float, so dumps stay readable.
    return static_cast<double>(v) == static_cast<double>(static_cast<float>(v)) ? json(static_cast<double>(v)) : json(v);
}

} // namespace

bool FieldCodec<bool>::read(bool& v, const json& j, LoadContext&, std::string& err) {
    if (!j.is_boolean()) { err = "expected true or false"; return false; }
    v = j.get<bool>();
    return true;
}

bool FieldCodec<int>::read(int& v, const json& j, LoadContext&, std::string& err) {
    double d = j.is_number() ? j.get<double>() : 0.5; // 0.5: not a whole number
    if (j.is_number_unsigned() && j.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)) d = 0;
    // Whole numbers written with a fraction are accepted: 3.0 reads as 3, while 3.5 fails the
    // floor test.
    if (j.is_number_integer() || (j.is_number_float() && d == std::floor(d))) {
        // The range is tested before any cast to int. Unsigned values are compared as such, so
        // 3000000000 is refused rather than wrapped; negative and fractional forms are compared
        // through `d`.
        if (j.is_number_unsigned() ? j.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT32_MAX)
                                   : (d >= INT32_MIN && d <= INT32_MAX)) {
            v = j.is_number_float() ? static_cast<int>(d) : static_cast<int>(j.get<std::int64_t>());
            return true;
        }
    }
    err = "expected a whole number from -2147483648 to 2147483647";
    return false;
}

bool FieldCodec<float>::read(float& v, const json& j, LoadContext&, std::string& err) {
    // Wrapping the value in a one-element array reuses the number and range checks. The message is
    // replaced because "element 0" would mean nothing for a single number.
    return read_floats(json::array({j}), &v, 1, 1, err) || (err = "expected a number", false);
}
json FieldCodec<float>::write(float v) { return round_float(v); }

bool FieldCodec<std::string>::read(std::string& v, const json& j, LoadContext&, std::string& err) {
    if (!j.is_string()) { err = "expected a text in double quotes"; return false; }
    v = j.get<std::string>();
    return true;
}

bool FieldCodec<vec2>::read(vec2& v, const json& j, LoadContext&, std::string& err) {
    return read_floats(j, &v.x, 2, 2, err);
}
json FieldCodec<vec2>::write(vec2 v) { return {round_float(v.x), round_float(v.y)}; }

bool FieldCodec<vec3>::read(vec3& v, const json& j, LoadContext&, std::string& err) {
    return read_floats(j, &v.x, 3, 3, err);
}
json FieldCodec<vec3>::write(vec3 v) { return {round_float(v.x), round_float(v.y), round_float(v.z)}; }

// Files give a rotation as three Euler angles, and only the quaternion is kept. write() computes
// angles from it again, so they need not be the ones the file had.
bool FieldCodec<quat>::read(quat& v, const json& j, LoadContext&, std::string& err) {
    vec3 e;
    if (!read_floats(j, &e.x, 3, 3, err)) return false;
    v = euler(e);
    return true;
}
json FieldCodec<quat>::write(quat v) { return FieldCodec<vec3>::write(to_euler(v)); }

bool FieldCodec<KeyCode>::read(KeyCode& v, const json& j, LoadContext&, std::string& err) {
    // An unknown name and a value that is not a text both fall through to the same error, leaving
    // the key unchanged.
    if (j.is_string())
        if (auto k = key_from_name(j.get<std::string>())) { v = *k; return true; }
    err = "expected a key name such as \"LeftShift\", \"Q\", \"Alpha1\", \"UpArrow\" or \"None\"";
    return false;
}
json FieldCodec<KeyCode>::write(KeyCode v) { return std::string(key_name(v)); }

bool FieldCodec<Color>::read(Color& v, const json& j, LoadContext&, std::string& err) {
    std::uint8_t b[4];
    if (j.is_string() && read_hex(j.get<std::string>(), b)) {
        // Bytes are scaled so that 255 becomes 1.0; "#FF8000" gives about (1, 0.502, 0, 1).
        v = {b[0] / 255.0f, b[1] / 255.0f, b[2] / 255.0f, b[3] / 255.0f};
        return true;
    }
    // The preset ones make a three-number array opaque. Reading into a local array also keeps `v`
    // unchanged when a later element is bad.
    float f[4] = {1, 1, 1, 1};
    if (j.is_array() && read_floats(j, f, 3, 4, err)) { v = {f[0], f[1], f[2], f[3]}; return true; }
    err = "expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] in 0..1";
    return false;
}
json FieldCodec<Color>::write(Color v) { return {round_float(v.r), round_float(v.g), round_float(v.b), round_float(v.a)}; }

bool FieldCodec<Color32>::read(Color32& v, const json& j, LoadContext&, std::string& err) {
    std::uint8_t b[4];
    if (j.is_string() && read_hex(j.get<std::string>(), b)) { v = {b[0], b[1], b[2], b[3]}; return true; }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        std::uint8_t c[4] = {255, 255, 255, 255};
        bool ok = true;
        for (std::size_t i = 0; i < j.size(); ++i) {
            // `ok` stays false after the first bad element, and the short circuit keeps get() from
            // being called on a value that is not a number, where it would throw. Only integers
            // pass, so 1.0 is refused here although an int field takes it.
            ok = ok && j[i].is_number_integer() && j[i].get<long long>() >= 0 && j[i].get<long long>() <= 255;
            if (ok) c[i] = static_cast<std::uint8_t>(j[i].get<int>());
        }
        if (ok) { v = {c[0], c[1], c[2], c[3]}; return true; }
    }
    err = "expected \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a] in 0..255";
    return false;
}
json FieldCodec<Color32>::write(Color32 v) { return {v.r, v.g, v.b, v.a}; }

// A successful resolve may leave `o` null, which makes the reference empty. On failure the old
// reference stays.
bool FieldCodec<Weak<SceneObject>>::read(Weak<SceneObject>& v, const json& j, LoadContext& ctx, std::string& err) {
    SceneObject* o = nullptr;
    if (!ctx.resolve_object(j, o, err)) return false;
    v = Weak<SceneObject>(o);
    return true;
}
json FieldCodec<Weak<SceneObject>>::write(const Weak<SceneObject>& v) { return LoadContext::describe(v.get()); }

bool FieldCodec<Weak<Node>>::read(Weak<Node>& v, const json& j, LoadContext& ctx, std::string& err) {
    SceneObject* o = nullptr;
    if (!ctx.resolve_object(j, o, err)) return false;
    // A node is reached through the object that owns it, so files refer to nodes and objects in
    // the same way, and write() describes the owner.
    v = Weak<Node>(o ? &o->node() : nullptr);
    return true;
}
json FieldCodec<Weak<Node>>::write(const Weak<Node>& v) {
    return LoadContext::describe(v ? &v->object() : nullptr);
}

} // namespace engine
