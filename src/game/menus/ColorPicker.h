#pragma once
// The truck colour buttons: stores the chosen colour index for the truck chosen in the garage
// and paints the truck's material and the small preview with it.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/scene/Registry.h"

namespace game::menus {

class ColorPicker : public engine::Component {
public:
    engine::MaterialRef renk;         ///< painted with the chosen colour
    engine::MaterialRef mini;         ///< the small preview, painted too
    std::vector<engine::Color> Colors; ///< the colours offered, indexed from 0

    /// "TruckColor" + "TruckID" <- id; both materials <- Colors[id]. An id outside Colors is
    /// refused with a log line and changes nothing. Does not save the store.
    void SetColor(int id);

    static void describe(engine::TypeBuilder<ColorPicker>& t);
};

} // namespace game::menus
