#pragma once
// Paints a scene's canvas: every active image, input field and text, in draw order.
#include <imgui.h>

namespace engine {

class Scene;
class UiFonts;
struct CanvasView;

/// Paints `scene`'s UI into `list` for a window seen through `view`; `time` (seconds) drives
/// the caret blink.
void paint_canvas(ImDrawList& list, const Scene& scene, const CanvasView& view, const UiFonts& fonts, double time);

} // namespace engine
