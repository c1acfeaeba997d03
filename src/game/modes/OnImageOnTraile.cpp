// The second-trailer icon switch of the switchboard: the icon and its frame may be shown only
// while the truck runs; hiding them needs nothing.
#include "engine/ui/Image.h"
#include "game/modes/ONOFFTruckCrane.h"

namespace game::modes {

void ONOFFTruckCrane::OnImageOnTraile() {
    if (OnImageOnTraile2) {
        if (startTruck_Bool) return;
        set_enabled_of(trailer2Image, true);
        set_enabled_of(iconFrame, true);
        OnImageOnTraile2 = false;
    } else {
        set_enabled_of(trailer2Image, false);
        set_enabled_of(iconFrame, false);
        OnImageOnTraile2 = true;
    }
}

} // namespace game::modes
