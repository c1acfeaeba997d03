#pragma once
// A UI text label: a line (or lines) of UTF-8 text laid out in a box placed by its node in canvas
// units. Drawn while its object is active and it is enabled; it never takes pointer hits.
#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"
#include "engine/ui/CanvasRect.h"

namespace engine {

/// Where the text sits in its box: vertical then horizontal.
enum class TextAlignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

template <> struct EnumNames<TextAlignment> {
    static constexpr std::pair<TextAlignment, const char*> names[] = {
        {TextAlignment::UpperLeft, "upper_left"},     {TextAlignment::UpperCenter, "upper_center"},
        {TextAlignment::UpperRight, "upper_right"},   {TextAlignment::MiddleLeft, "middle_left"},
        {TextAlignment::MiddleCenter, "middle_center"}, {TextAlignment::MiddleRight, "middle_right"},
        {TextAlignment::LowerLeft, "lower_left"},     {TextAlignment::LowerCenter, "lower_center"},
        {TextAlignment::LowerRight, "lower_right"},
        // Short forms: vertically centred.
        {TextAlignment::MiddleLeft, "left"}, {TextAlignment::MiddleCenter, "center"},
        {TextAlignment::MiddleRight, "right"},
    };
};

/// Fractions of the box (0..1 from the bottom-left) at which an alignment anchors the text.
vec2 alignment_anchor(TextAlignment a);

class Text : public Component {
public:
    std::string text;                                    ///< UTF-8 content; "\n" breaks lines
    float fontSize = 24.0f;                              ///< glyph height, canvas units
    Color32 color{50, 50, 50, 255};                      ///< 8-bit RGBA
    TextAlignment alignment = TextAlignment::MiddleCenter; ///< placement in the box
    vec2 size{160.0f, 30.0f};                            ///< box width and height, canvas units
    vec2 pivot{0.5f};                                    ///< node origin within the box, fractions

    static constexpr std::size_t kRoom = 64; ///< bytes of text made room for at load

    /// Makes room for kRoom bytes, so read-outs written in play (times, money) take no heap.
    void on_create() override { text.reserve(kRoom); }
    /// The box in the node's frame, canvas units.
    CanvasRect rect() const { return {size, pivot}; }

    static void describe(TypeBuilder<Text>& t);
};

} // namespace engine
