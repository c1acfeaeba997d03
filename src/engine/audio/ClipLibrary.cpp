#include "engine/audio/ClipLibrary.h"

#include "engine/audio/ClipRecipes.h"

namespace engine {

const Clip* ClipLibrary::get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return &it->second;
    const ClipRecipe* recipe = find_clip_recipe(name);
    if (!recipe) return nullptr;
    return &clips_.emplace(std::string(name), recipe->make()).first->second;
}

void ClipLibrary::preload() {
    for (const ClipRecipe& r : clip_recipes()) get(r.name);
}

} // namespace engine
