/*
 * Checks a colour index, stores it under the current truck's key, then paints whichever of the two
 * materials are set.
 */
#include "game/menus/ColorPicker.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/MaterialCodec.h"
#include "game/progress/PrefKeys.h"

namespace game::menus {

namespace keys = game::progress::keys;

void ColorPicker::SetColor(int id) {
    // With 4 colours, 0 to 3 pass while -1 and 4 are refused. An empty list refuses every id.
    if (id < 0 || static_cast<std::size_t>(id) >= Colors.size())
        return engine::Log::write("colour " + std::to_string(id) + " is not offered (0 to " +
                                  std::to_string(static_cast<int>(Colors.size()) - 1) + "); nothing changed");
    // Read on each call, so the colour goes to the truck chosen at that moment.
    const int truck = keys::TruckID.read(prefs());
    keys::TruckColor.at(truck).write(prefs(), id);
    if (mini) mini->color = Colors[static_cast<std::size_t>(id)];
    if (renk) renk->color = Colors[static_cast<std::size_t>(id)];
}

void ColorPicker::describe(engine::TypeBuilder<ColorPicker>& t) {
    t.field("renk", &ColorPicker::renk);
    t.field("mini", &ColorPicker::mini);
    t.field("Colors", &ColorPicker::Colors);
    t.op("SetColor", &ColorPicker::SetColor);
}

} // namespace game::menus
