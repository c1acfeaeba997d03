#pragma once
// Text standing in the world (a company name on a sign), in DejaVu Sans, facing the node's -z
// (readable from in front of the node, looking along +z), lines separated by '\n'.
#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Registry.h"

namespace engine {

/// Which point of the text block sits at the node.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

template <> struct EnumNames<TextAnchor> {
    static constexpr std::pair<TextAnchor, const char*> names[] = {
        {TextAnchor::UpperLeft, "upper_left"},     {TextAnchor::UpperCenter, "upper_center"},
        {TextAnchor::UpperRight, "upper_right"},   {TextAnchor::MiddleLeft, "middle_left"},
        {TextAnchor::MiddleCenter, "middle_center"}, {TextAnchor::MiddleRight, "middle_right"},
        {TextAnchor::LowerLeft, "lower_left"},     {TextAnchor::LowerCenter, "lower_center"},
        {TextAnchor::LowerRight, "lower_right"}};
};

class TextMesh : public Component {
public:
    std::string text;                          ///< UTF-8; '\n' starts a new line
    float characterSize = 1.0f;                ///< height of one line, world units
    Color color;                               ///< text colour (sRGB)
    TextAnchor anchor = TextAnchor::MiddleCenter; ///< the point of the block placed at the node

    static void describe(TypeBuilder<TextMesh>& t);

    /// Offset of the block's top-left corner from the node, as fractions of the block's
    /// (width, height): x to the right, y up.
    static vec2 anchor_offset(TextAnchor anchor);
};

} // namespace engine
