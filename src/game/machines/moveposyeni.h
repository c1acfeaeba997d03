#pragma once
// A second component class with MovePos's fields, operations and behaviour, under its own name
// (the scenes use both).
#include "game/machines/MovePos.h"

namespace game::machines {

class moveposyeni : public MovePos {};

} // namespace game::machines
