#pragma once
// The icon glyphs of UI images (engine, crane, headlights, ...), drawn from primitives in the
// pen's colour. Each fills the unit box, upright.
#include "engine/ui/Sprite.h"

namespace engine {

class ShapePen;

/// Draws the glyph of an icon sprite; other sprites draw nothing here.
void paint_icon(ShapePen& pen, Sprite icon);

} // namespace engine
