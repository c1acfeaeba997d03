#pragma once
// What the two loader components share: a main arm and a front bucket turned about their local z
// axes, each within its own angle limits, where moving the arm counter-turns the bucket by the same
// angle so the bucket keeps its attitude while the arm rises and falls. Steps are refused whole:
// a step that would leave a part's limits changes nothing, so a part stops up to one step short.
// Only the moving part's own limits are tested; the counter-turn is never limited.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Registry.h"

namespace game::machines {

using engine::KeyCode;

class ArmAndBucket : public engine::Component {
public:
    KeyCode KeyFOR1 = KeyCode::None;  ///< with KeyAB1 held: raise the arm
    KeyCode KeyAB1 = KeyCode::None;   ///< modifier of the arm keys
    KeyCode KeyBAK1 = KeyCode::None;  ///< with KeyAB1 held: lower the arm
    KeyCode KeyFOR2 = KeyCode::None;  ///< with KeyAB2 held: raise the bucket
    KeyCode KeyAB2 = KeyCode::None;   ///< modifier of the bucket keys
    KeyCode KeyBAK2 = KeyCode::None;  ///< with KeyAB2 held: lower the bucket
    engine::Weak<engine::Node> arm;   ///< the main arm
    engine::Weak<engine::Node> plate; ///< the front bucket
    float armSpeed = 0.0f;      ///< arm speed and counter-turn rate, degrees per second
    float plateSpeed = 0.0f;    ///< bucket speed, degrees per second
    float minArmAngle = 0.0f;   ///< lower limit of the arm's z angle, degrees
    float maxArmAngle = 0.0f;   ///< upper limit of the arm's z angle, degrees
    float minPlateAngle = 0.0f; ///< lower limit of the bucket's own z steps, degrees
    float maxPlateAngle = 0.0f; ///< upper limit of the bucket's own z steps, degrees

    void start() override;

protected:
    /// One arm step up (+1) or down (-1); false, changing nothing, when refused by the arm's limits.
    bool arm_step(float sign);
    /// One bucket step up (+1) or down (-1); false when refused by the bucket's limits.
    bool bucket_step(float sign);
    /// Swaps each limit pair whose minimum exceeds its maximum.
    void order_limits();
    /// The arm keys, then the bucket keys; in each pair the positive key wins.
    void keyboard();
    /// Writes the stored angles to the nodes.
    virtual void apply();
    /// The linked part's share of a step (degrees); nothing without one.
    virtual void turn_linked(float) {}

    /// The pieces of the field table both components share, in the order both list them.
    template <class T> static void describe_keys(engine::TypeBuilder<T>& t);
    template <class T> static void describe_parts(engine::TypeBuilder<T>& t);
    template <class T> static void describe_speeds(engine::TypeBuilder<T>& t);

    engine::vec3 armRot{0.0f};   ///< the arm's local Euler angles, degrees
    engine::vec3 plateRot{0.0f}; ///< the bucket's local Euler angles, degrees

private:
    bool held(KeyCode modifier, KeyCode direction) const;
};

template <class T> void ArmAndBucket::describe_keys(engine::TypeBuilder<T>& t) {
    t.field("KeyFOR1", &T::KeyFOR1);
    t.field("KeyAB1", &T::KeyAB1);
    t.field("KeyBAK1", &T::KeyBAK1);
    t.field("KeyFOR2", &T::KeyFOR2);
    t.field("KeyAB2", &T::KeyAB2);
    t.field("KeyBAK2", &T::KeyBAK2);
}

template <class T> void ArmAndBucket::describe_parts(engine::TypeBuilder<T>& t) {
    t.required("arm", &T::arm);
    t.required("plate", &T::plate);
    t.hidden("armRot", &T::armRot);
    t.hidden("plateRot", &T::plateRot);
}

template <class T> void ArmAndBucket::describe_speeds(engine::TypeBuilder<T>& t) {
    t.field("armSpeed", &T::armSpeed);
    t.field("plateSpeed", &T::plateSpeed);
    t.field("minArmAngle", &T::minArmAngle);
    t.field("maxArmAngle", &T::maxArmAngle);
    t.field("minPlateAngle", &T::minPlateAngle);
    t.field("maxPlateAngle", &T::maxPlateAngle);
}

} // namespace game::machines
