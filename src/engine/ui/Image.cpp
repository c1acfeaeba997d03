/*
 * Binds each public setting of an image to a field name; a new setting needs its own line here to
 * be described.
 */
#include "engine/ui/Image.h"

namespace engine {

void Image::describe(TypeBuilder<Image>& t) {
    t.field("color", &Image::color);
    t.field("size", &Image::size);
    t.field("pivot", &Image::pivot);
    t.field("sprite", &Image::sprite);
    t.field("cornerRadius", &Image::cornerRadius);
    t.field("texture", &Image::texture);
    t.field("textureOffset", &Image::textureOffset);
    t.field("textureScale", &Image::textureScale);
    t.field("raycastTarget", &Image::raycastTarget);
}

} // namespace engine
