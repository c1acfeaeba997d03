#pragma once
// Scene-file forms of the physics value types:
//   JointMotion         "Locked" | "Limited" | "Free"
//   ShapeAxis           "x" | "y" | "z"
//   JointLimit          {"limit": 1.5, "bounciness": 0, "contactDistance": 0}
//   JointSpring         {"spring": 35000, "damper": 4500, "targetPosition": 0.5}
//   WheelFrictionCurve  {"extremumSlip": 0.4, "extremumValue": 1, "asymptoteSlip": 0.8,
//                        "asymptoteValue": 0.5, "stiffness": 1}
// Keys left out keep their defaults; unknown keys are errors.
#include <utility>

#include "engine/physics/PhysicsTypes.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

template <> struct EnumNames<JointMotion> {
    static constexpr std::pair<JointMotion, const char*> names[] = {
        {JointMotion::Locked, "Locked"}, {JointMotion::Limited, "Limited"}, {JointMotion::Free, "Free"}};
};
template <> struct EnumNames<ShapeAxis> {
    static constexpr std::pair<ShapeAxis, const char*> names[] = {
        {ShapeAxis::X, "x"}, {ShapeAxis::Y, "y"}, {ShapeAxis::Z, "z"}};
};

template <> struct FieldCodec<JointLimit> {
    static const char* label() { return "joint limit"; }
    static bool read(JointLimit& v, const json& j, LoadContext& ctx, std::string& err);
    static json write(const JointLimit& v);
};
template <> struct FieldCodec<JointSpring> {
    static const char* label() { return "spring"; }
    static bool read(JointSpring& v, const json& j, LoadContext& ctx, std::string& err);
    static json write(const JointSpring& v);
};
template <> struct FieldCodec<WheelFrictionCurve> {
    static const char* label() { return "friction curve"; }
    static bool read(WheelFrictionCurve& v, const json& j, LoadContext& ctx, std::string& err);
    static json write(const WheelFrictionCurve& v);
};

} // namespace engine
