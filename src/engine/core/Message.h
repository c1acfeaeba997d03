#pragma once
#include <string>
#include <variant>

#include "engine/core/Handle.h"

namespace engine {

class SceneObject;
class Component;

/// The argument of an engine message or of an operation called from a binding.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string, Weak<SceneObject>,
                                Weak<Component>>;

} // namespace engine
