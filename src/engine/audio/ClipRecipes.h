#pragma once
// The named recipes every clip is synthesised from; scenes and components name clips by these.
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/Clip.h"

namespace engine {

struct ClipRecipe {
    std::string_view name; ///< what scene files and components call the clip
    Clip (*make)();        ///< synthesises it
};

/// Every recipe, sorted by name.
std::span<const ClipRecipe> clip_recipes();
/// The recipe called `name`, or nullptr.
const ClipRecipe* find_clip_recipe(std::string_view name);
/// "coupling, engine_loop, ..." for error messages.
std::string clip_recipe_names();

} // namespace engine
