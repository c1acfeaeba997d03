/*
 * Makes LoadingScreen known to the given registry under its own class name.
 */
#include "kits/loading/Register.h"

#include "kits/loading/LoadingScreen.h"

namespace kits::loading {

void register_components(engine::Registry& registry) { registry.add<LoadingScreen>("LoadingScreen"); }

} // namespace kits::loading
