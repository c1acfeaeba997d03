#pragma once
// The box trailer's three hinged covers (left side, right side, back): each press of openTrailer
// turns their targets one way or back, and every frame the covers swing towards their targets.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/scene/Registry.h"
#include "game/keys/KeyController.h"

namespace game::trailers {

class Trailer2 : public engine::Component {
public:
    engine::Weak<KeyController> keyControllerScript; ///< source of the key openTrailer
    engine::Weak<engine::Node> cover0;               ///< the left cover
    engine::Weak<engine::Node> cover1;               ///< the right cover
    engine::Weak<engine::Node> cover2;               ///< the back cover
    float angelFB_coverLeft = 0.0f;                  ///< swing of the left cover, degrees
    float angelFB_coverRight = 0.0f;                 ///< swing of the right cover, degrees
    float angelFB_coverBack = 0.0f;                  ///< swing of the back cover, degrees

    /// Each cover's target starts at its current local rotation.
    void start() override;
    /// The cover key, then one interpolation step of every cover.
    void update() override;

    static void describe(engine::TypeBuilder<Trailer2>& t);

private:
    /// Turns the three targets about the covers' own hinge axes; `sign` +1 opens, -1 closes.
    void swing_targets(float sign);
    /// One frame's interpolation of `cover` towards `target`; a missing cover is left alone.
    void approach(const engine::Weak<engine::Node>& cover, engine::quat target);

    float smooth = 0.3f;                          ///< interpolation rate; factor per frame smooth x 10 x frame time
    engine::quat tRotation_coverLeft{1, 0, 0, 0}; ///< target local rotation of cover0
    engine::quat tRotation_coverRight{1, 0, 0, 0};///< target local rotation of cover1
    engine::quat tRotation_coverBack{1, 0, 0, 0}; ///< target local rotation of cover2
    bool a = true;                                ///< true: the next press opens
};

} // namespace game::trailers
