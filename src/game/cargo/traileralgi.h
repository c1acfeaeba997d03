#pragma once
// A marker that trailer scenes carry; it does nothing.
#include "engine/core/Component.h"

namespace game::cargo {

class traileralgi : public engine::Component {};

} // namespace game::cargo
