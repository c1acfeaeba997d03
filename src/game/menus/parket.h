#pragma once
// A marker of the parking scenes: no fields, and its start and per-frame tick do nothing.
#include "engine/core/Component.h"
#include "engine/scene/Registry.h"

namespace game::menus {

class parket : public engine::Component {
public:
    static void describe(engine::TypeBuilder<parket>&) {}
};

} // namespace game::menus
