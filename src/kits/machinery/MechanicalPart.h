#pragma once
// A rotating mechanical part of a machine (a dump bed, its tailgate, a control lever) driven by a
// movement input from 0 (at rest) to 1 (fully moved): the part's local rotation is the Euler angles
// interpolated between its rest and moved angles, so equal input steps turn it by equal angles.
// A kinematic body on the part follows it and pushes what lies in its way.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Registry.h"

namespace kits::machinery {

class MechanicalPart : public engine::Component {
public:
    engine::vec3 restAngles{0.0f};  ///< local Euler angles at input 0, degrees
    engine::vec3 movedAngles{0.0f}; ///< local Euler angles at input 1, degrees

    float movement() const { return movement_; } ///< the input, in [0, 1]
    /// Places the part for `input`, clamped to [0, 1].
    void set_movement(float input);

    /// Takes the pose of the input the scene gave.
    void start() override;

    static void describe(engine::TypeBuilder<MechanicalPart>& t);

private:
    float movement_ = 0.0f;
};

} // namespace kits::machinery
