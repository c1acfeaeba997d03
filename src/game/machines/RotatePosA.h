#pragma once
// Turns one part of a machine (a tool tip) about one of its local axes between two angles while an
// on-screen button or a modifier-plus-direction key pair is held. Steps are clamped: the part comes
// to rest exactly on a limit.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Registry.h"

namespace game::machines {

using engine::KeyCode;

class RotatePosA : public engine::Component {
public:
    /// Which local Euler angle of the part turns.
    enum class RotAxis { XAxis = 0, YAxis = 1, ZAxis = 2 };

    KeyCode KeyFOR = KeyCode::None;  ///< with KeyAB held: turn in the positive sense
    KeyCode KeyAB = KeyCode::None;   ///< modifier that must be held for either key to act
    KeyCode KeyBAK = KeyCode::None;  ///< with KeyAB held: turn in the negative sense
    float speed = 0.0f;              ///< turning speed, degrees per second
    float minValue = 0.0f;           ///< lower limit of the turned angle, degrees
    float maxValue = 0.0f;           ///< upper limit of the turned angle, degrees
    engine::Weak<engine::Node> target;  ///< the turned part
    RotAxis myRotAxis = RotAxis::XAxis; ///< which component of myRotation turns

    void ucacbuton() { ucac = true; }         ///< press of the open button
    void ucacbutondur() { ucac = false; }     ///< release of the open button
    void uckapatbuton() { uckapat = true; }   ///< press of the close button
    void uckapatbutondur() { uckapat = false; } ///< release of the close button
    /// One positive step of the chosen angle, clamped, then applied to target.
    void ucacma();
    /// One negative step, clamped, then applied.
    void uckapatma();

    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<RotatePosA>& t);

private:
    void step(float sign);
    float& turned();

    engine::vec3 myRotation{0.0f}; ///< the part's local Euler angles, read at start, degrees
    bool ucac = false;             ///< the open button is held
    bool uckapat = false;          ///< the close button is held
};

} // namespace game::machines

namespace engine {
template <> struct EnumNames<game::machines::RotatePosA::RotAxis> {
    using A = game::machines::RotatePosA::RotAxis;
    static constexpr std::pair<A, const char*> names[] = {{A::XAxis, "XAxis"}, {A::YAxis, "YAxis"}, {A::ZAxis, "ZAxis"}};
};
} // namespace engine
