/*
 * Computes the texture offset afresh from the clock on each update instead of adding to it, so no
 * error builds up. With start 0 and speed 0.5, three seconds give 1.5.
 */
#include "game/cameras/Parallax.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace game::cameras {

void Parallax::update() {
    offset.x = start + static_cast<float>(time().now) * speed;
    if (auto* image = object().get_component<engine::Image>()) image->textureOffset = offset;
}

void Parallax::describe(engine::TypeBuilder<Parallax>& t) {
    t.field("speed", &Parallax::speed);
    t.field("start", &Parallax::start);
    t.hidden("offset", &Parallax::offset);
}

} // namespace game::cameras
