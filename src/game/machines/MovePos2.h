#pragma once
// Slides two telescopic sections together from the keyboard only: both extend, or both retract,
// at the same speed, each towards its own end position.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Registry.h"

namespace game::machines {

using engine::KeyCode;

class MovePos2 : public engine::Component {
public:
    engine::Weak<engine::Node> targetB; ///< the second sliding section
    engine::Weak<engine::Node> target;  ///< the first sliding section
    float speed = 0.0f;                 ///< sliding speed of both sections, parent units per second
    KeyCode KeyFOR = KeyCode::None;     ///< with KeyAB held: extend both
    KeyCode KeyAB = KeyCode::None;      ///< modifier that must be held for either key to act
    KeyCode KeyBAK = KeyCode::None;     ///< with KeyAB held: retract both
    engine::vec3 forwardPos{0.0f};      ///< extended local position of target
    engine::vec3 rearPos{0.0f};         ///< retracted local position of target
    engine::vec3 forwardPosB{0.0f};     ///< extended local position of targetB
    engine::vec3 rearPosB{0.0f};        ///< retracted local position of targetB

    /// Extend keys, then retract keys; with all three held both run, extend first.
    void update() override;

    static void describe(engine::TypeBuilder<MovePos2>& t);

private:
    void slide(engine::vec3 end, engine::vec3 endB);
};

} // namespace game::machines
