#pragma once
// A marker that cargo scenes carry; it does nothing.
#include "engine/core/Component.h"

namespace game::cargo {

class kaldir : public engine::Component {};

} // namespace game::cargo
