// The second-trailer switch of the switchboard: it may show the second trailer only while the
// truck runs and the coupling trailer is free; hiding it needs nothing.
#include "engine/core/Log.h"
#include "game/modes/ONOFFTruckCrane.h"
#include "game/trailers/Trailer.h"

namespace game::modes {

void ONOFFTruckCrane::OnTrailer2() {
    if (OnTrailer2_Bool) {
        const trailers::Trailer* coupling = trailerTruck.get();
        bool trailer_free = !coupling || coupling->key_joinTrailer_Bool; // no coupling trailer: nothing is coupled
        if (startTruck_Bool || !trailer_free) return;
        set_active_of(dop1, false);
        set_active_of(dop2, false);
        set_active_of(trailer2, true);
        OnTrailer2_Bool = false;
        engine::Log::write("acti");
    } else {
        set_active_of(dop1, true);
        set_active_of(dop2, true);
        set_active_of(trailer2, false);
        OnTrailer2_Bool = true;
        engine::Log::write("kapatti");
    }
}

} // namespace game::modes
