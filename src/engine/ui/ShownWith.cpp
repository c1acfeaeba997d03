/*
 * Copies whether the image is showing to the label's enabled flag; a missing image disables the
 * label.
 */
#include "engine/ui/ShownWith.h"

namespace engine {

void ShownWith::late_update() {
    const Image* i = image.get();
    label->set_enabled(i && i->active_and_enabled());
}

void ShownWith::describe(TypeBuilder<ShownWith>& t) {
    t.field("image", &ShownWith::image);
    t.required("label", &ShownWith::label);
}

} // namespace engine
