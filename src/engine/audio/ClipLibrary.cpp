#include "engine/audio/ClipLibrary.h"

#include <map>
#include <mutex>
#include <string>

#include "engine/audio/ClipRecipes.h"

namespace engine {
namespace {

struct Made {
    std::mutex lock; // engines of other threads (tests) may ask at the same time
    std::map<std::string, Clip, std::less<>> clips;
};

Made& made() {
    static Made m; // never destroyed before the clips' users: they end with their engines
    return m;
}

} // namespace

const Clip* ClipLibrary::get(std::string_view name) {
    Made& m = made();
    std::lock_guard<std::mutex> hold(m.lock);
    if (auto it = m.clips.find(name); it != m.clips.end()) return &it->second;
    const ClipRecipe* recipe = find_clip_recipe(name);
    if (!recipe) return nullptr;
    return &m.clips.emplace(std::string(name), recipe->make()).first->second;
}

void ClipLibrary::preload(const std::atomic<bool>& stop) {
    for (const ClipRecipe& r : clip_recipes())
        if (!stop) get(r.name);
}

} // namespace engine
