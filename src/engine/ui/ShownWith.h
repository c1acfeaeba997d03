#pragma once
// A label that shows exactly while an image shows: its text is enabled while the image is enabled
// on an active object (a hint icon and the word that explains it).
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

class ShownWith : public Component {
public:
    Weak<Image> image; ///< the image followed; gone: the label hides
    Weak<Text> label;  ///< the text shown with it

    void late_update() override;

    static void describe(TypeBuilder<ShownWith>& t);
};

} // namespace engine
