#pragma once
// Scrolls the pattern of the UI image on its object sideways, by the game clock: two images with
// the same start and speed stay in step whenever they became active. The offset is never wrapped.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Registry.h"

namespace game::cameras {

class Parallax : public engine::Component {
public:
    float speed = 0.5f; ///< scroll rate, pattern widths per second
    float start = 0.0f; ///< horizontal offset at time 0, pattern widths

    /// offset.x <- start + engine time x speed, written into the image's texture offset.
    void update() override;

    static void describe(engine::TypeBuilder<Parallax>& t);

private:
    engine::vec2 offset{0.0f}; // the offset last applied; y stays 0
};

} // namespace game::cameras
