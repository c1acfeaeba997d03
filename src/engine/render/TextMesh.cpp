/*
 * Registers the text component's fields and turns an anchor into a block offset.
 */
#include "engine/render/TextMesh.h"

namespace engine {

void TextMesh::describe(TypeBuilder<TextMesh>& t) {
    t.field("text", &TextMesh::text);
    t.field("characterSize", &TextMesh::characterSize);
    t.field("color", &TextMesh::color);
    t.field("anchor", &TextMesh::anchor);
}

vec2 TextMesh::anchor_offset(TextAnchor anchor) {
    // LowerCenter is 7: 7 % 3 = 1 and 7 / 3 = 2 give (-0.5, 1).
    int i = static_cast<int>(anchor);
    float column = static_cast<float>(i % 3) * 0.5f; // 0 left, 0.5 centre, 1 right
    float row = static_cast<float>(i / 3) * 0.5f;    // 0 upper, 0.5 middle, 1 lower
    return {-column, row};
}

} // namespace engine
