/*
 * Looks up the button and the canvas before sending input, so a failed lookup returns false
 * without advancing a frame. True means the tap was sent, not that the button reacted.
 */
#include "common/CanvasTap.h"

#include "engine/core/Scene.h"
#include "engine/ui/UiCanvas.h"

namespace testing_support {

bool tap(Harness& h, std::string_view path) {
    engine::SceneObject* button = h.scene().find(path);
    auto* canvas = h.scene().service<engine::UiCanvas>();
    if (!button || !canvas) return false;
    const engine::vec2 at{button->node().position().x, button->node().position().y};
    canvas->pointer_down_canvas(engine::UiCanvas::kMousePointer, at);
    h.step();
    canvas->pointer_up_canvas(engine::UiCanvas::kMousePointer, at);
    h.step();
    return true;
}

} // namespace testing_support
