/*
 * Ties clip names to the functions that synthesise them in one constant table, which lookup,
 * listing and the joined name text all read.
 */
#include "engine/audio/ClipRecipes.h"

#include "engine/audio/EngineSounds.h"
#include "engine/audio/InterfaceSounds.h"
#include "engine/audio/VehicleSounds.h"

namespace engine {
namespace {

// Nothing sorts this at run time, so a new entry must be put in its alphabetical place.
constexpr ClipRecipe kRecipes[] = {
    {"coupling", coupling_clip},
    {"engine_loop", engine_loop_clip},
    {"engine_stop", engine_stop_clip},
    {"error", error_clip},
    {"horn", horn_clip},
    {"hydraulics", hydraulics_clip},
    {"indicator", indicator_clip},
    {"lost", lost_clip},
    {"purchase", purchase_clip},
    {"starter", starter_clip},
    {"success", success_clip},
    {"suspension", suspension_clip},
    {"suspension_stop", suspension_stop_clip},
    {"till", till_clip},
};

} // namespace

std::span<const ClipRecipe> clip_recipes() { return kRecipes; }

// The result points into the constant table, so it stays valid and must not be freed.
const ClipRecipe* find_clip_recipe(std::string_view name) {
    for (const ClipRecipe& r : kRecipes)
        if (r.name == name) return &r;
    return nullptr;
}

std::string clip_recipe_names() {
    std::string out;
    for (const ClipRecipe& r : kRecipes) out += (out.empty() ? "" : ", ") + std::string(r.name);
    return out;
}

} // namespace engine
