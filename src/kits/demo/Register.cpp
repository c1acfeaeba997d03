/*
 * Makes YardDemo known to the given registry under that same name.
 */
#include "kits/demo/Register.h"

#include "kits/demo/YardDemo.h"

namespace kits::demo {

void register_components(engine::Registry& registry) { registry.add<YardDemo>("YardDemo"); }

} // namespace kits::demo
