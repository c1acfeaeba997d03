#include "engine/ui/Text.h"

namespace engine {

vec2 alignment_anchor(TextAlignment a) {
    int i = static_cast<int>(a);
    // Rows run upper, middle, lower; columns left, centre, right.
    return {(i % 3) * 0.5f, 1.0f - (i / 3) * 0.5f};
}

void Text::describe(TypeBuilder<Text>& t) {
    t.field("text", &Text::text);
    t.field("fontSize", &Text::fontSize);
    t.field("color", &Text::color);
    t.field("alignment", &Text::alignment);
    t.field("size", &Text::size);
    t.field("pivot", &Text::pivot);
}

} // namespace engine
