#pragma once
// A UI picture: a procedural sprite in a box, placed, turned and scaled by its node in canvas
// units. Drawn while its object is active and it is enabled; a raycast target takes pointer hits
// (and hands them to the button or input field on it or above it).
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"
#include "engine/ui/CanvasRect.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Image : public Component {
public:
    Color32 color;                      ///< tint of the whole picture, 8-bit RGBA
    vec2 size{100.0f};                  ///< box width and height, canvas units
    vec2 pivot{0.5f};                   ///< node origin within the box, fractions of the size
    Sprite sprite = Sprite::Rectangle;  ///< what is drawn in the box
    float cornerRadius = 8.0f;          ///< corner radius of a rounded rectangle, canvas units
    ImagePattern texture = ImagePattern::None; ///< pattern filling a rectangle
    vec2 textureOffset{0.0f};           ///< pattern offset, in pattern repeats (scrolls it)
    vec2 textureScale{1.0f};            ///< pattern repeats across the box
    bool raycastTarget = true;          ///< takes pointer hits

    /// The box in the node's frame, canvas units.
    CanvasRect rect() const { return {size, pivot}; }

    static void describe(TypeBuilder<Image>& t);
};

} // namespace engine
