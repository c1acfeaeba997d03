/*
 * Repaints the materials on start and on each update from the stored colour index, so nothing has
 * to announce a change.
 */
#include "kits/driving/TruckColorLoader.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/MaterialCodec.h"
#include "kits/driving/SharedKeys.h"

namespace kits::driving {

void TruckColorLoader::repaint() {
    const int truck = truckIndex >= 0 ? truckIndex : keys::TruckID.read(prefs());
    // The composed key text is kept and rebuilt only when the truck changes, sparing a string
    // build per frame; with a negative truckIndex that happens when TruckID changes.
    if (truck != keyTruck) {
        keyTruck = truck;
        colourKey = keys::TruckColor.at(truck).text;
    }
    const int colour = prefs().get_int(colourKey);
    if (colour < 0 || static_cast<std::size_t>(colour) >= Colors.size()) return;
    for (const auto& m : paint)
        if (m) m->color = Colors[static_cast<std::size_t>(colour)];
}

void TruckColorLoader::describe(engine::TypeBuilder<TruckColorLoader>& t) {
    t.field("truckIndex", &TruckColorLoader::truckIndex);
    t.field("paint", &TruckColorLoader::paint);
    t.field("Colors", &TruckColorLoader::Colors);
}

} // namespace kits::driving
