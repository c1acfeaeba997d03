// The dump bed's hold-to-move buttons: their own step of the controller's tick. They move the bed
// whether or not the engine runs, and neither pull the lever nor run the pump.
#include "engine/core/Log.h"
#include "kits/machinery/DumpTruckController.h"

namespace kits::machinery {

void DumpTruckController::buttons() {
    if (kaldir) {
        engine::Log::write("calisiyor");
        kaldirmsistem();
    }
    if (indir) indirmesistem();
}

void DumpTruckController::kaldirmsistem() { move_bed(+1.0f); }
void DumpTruckController::indirmesistem() { move_bed(-1.0f); }

} // namespace kits::machinery
