/*
 * Reads and writes three physics structs as JSON objects of named numbers. Each read() fills a
 * copy through read_floats() and assigns it only on success, so a failed read leaves the caller's
 * value as it was. The key names in a type's read() and write() must agree, or saved data would be
 * rejected on loading.
 */
#include "engine/physics/PhysicsCodecs.h"

#include <initializer_list>

namespace engine {
namespace {

// Ties a key to the float it fills; the float must outlive the read_floats() call.
struct NamedFloat {
    const char* name;
    float* value;
};

/// Reads an object of named numbers; keys left out keep their values, others are errors.
bool read_floats(const json& j, std::initializer_list<NamedFloat> fields, LoadContext& ctx, std::string& err) {
    // An empty object passes this test and succeeds without changing anything.
    if (!j.is_object()) { err = "expected an object"; return false; }
    for (auto& [key, value] : j.items()) {
        const NamedFloat* f = nullptr;
        for (const NamedFloat& n : fields)
            if (key == n.name) f = &n;
        if (!f) {
            // The message lists the valid keys: "sprng" in a spring is answered with "spring",
            // "damper" and "targetPosition".
            err = "unknown key \"" + key + "\"; expected one of";
            for (const NamedFloat& n : fields) err += std::string(" \"") + n.name + "\"";
            return false;
        }
        float v = *f->value;
        // Puts the key in front of the codec's message, so the error shows which number was bad.
        if (!FieldCodec<float>::read(v, value, ctx, err)) { err = key + ": " + err; return false; }
        *f->value = v;
    }
    return true;
}

} // namespace

bool FieldCodec<JointLimit>::read(JointLimit& v, const json& j, LoadContext& ctx, std::string& err) {
    // Numbers are stored as their keys are met, so the copy is what prevents half an update: with
    // {"bounciness": 1, "limits": 2} the second key fails and v keeps its old bounciness.
    JointLimit out = v;
    if (!read_floats(j, {{"limit", &out.limit}, {"bounciness", &out.bounciness},
                         {"contactDistance", &out.contact_distance}}, ctx, err))
        return false;
    v = out;
    return true;
}

json FieldCodec<JointLimit>::write(const JointLimit& v) {
    // Writes all the fields, so the result reads back the same whatever the defaults are.
    return {{"limit", FieldCodec<float>::write(v.limit)}, {"bounciness", FieldCodec<float>::write(v.bounciness)},
            {"contactDistance", FieldCodec<float>::write(v.contact_distance)}};
}

bool FieldCodec<JointSpring>::read(JointSpring& v, const json& j, LoadContext& ctx, std::string& err) {
    // Starting from v lets {"damper": 10} change the damper alone.
    JointSpring out = v;
    if (!read_floats(j, {{"spring", &out.spring}, {"damper", &out.damper}, {"targetPosition", &out.target_position}},
                     ctx, err))
        return false;
    v = out;
    return true;
}

json FieldCodec<JointSpring>::write(const JointSpring& v) {
    return {{"spring", FieldCodec<float>::write(v.spring)}, {"damper", FieldCodec<float>::write(v.damper)},
            {"targetPosition", FieldCodec<float>::write(v.target_position)}};
}

bool FieldCodec<WheelFrictionCurve>::read(WheelFrictionCurve& v, const json& j, LoadContext& ctx, std::string& err) {
    WheelFrictionCurve out = v;
    // A new curve field needs its entry both here and in write().
    if (!read_floats(j, {{"extremumSlip", &out.extremum_slip}, {"extremumValue", &out.extremum_value},
                         {"asymptoteSlip", &out.asymptote_slip}, {"asymptoteValue", &out.asymptote_value},
                         {"stiffness", &out.stiffness}}, ctx, err))
        return false;
    v = out;
    return true;
}

json FieldCodec<WheelFrictionCurve>::write(const WheelFrictionCurve& v) {
    return {{"extremumSlip", FieldCodec<float>::write(v.extremum_slip)},
            {"extremumValue", FieldCodec<float>::write(v.extremum_value)},
            {"asymptoteSlip", FieldCodec<float>::write(v.asymptote_slip)},
            {"asymptoteValue", FieldCodec<float>::write(v.asymptote_value)},
            {"stiffness", FieldCodec<float>::write(v.stiffness)}};
}

} // namespace engine
