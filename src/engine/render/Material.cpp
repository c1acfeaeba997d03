/*
 * Switches material keywords on and off, with emission held in a flag and the others in a sorted
 * set.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

void Material::enable_keyword(std::string_view keyword) {
    if (keyword == kEmission) emits_ = true;
    else keywords_.emplace(keyword);
}

void Material::disable_keyword(std::string_view keyword) {
    if (keyword == kEmission) emits_ = false;
    else if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

std::vector<std::string> Material::keywords() const {
    std::vector<std::string> on(keywords_.begin(), keywords_.end());
    // The set iterates in order, so inserting at the lower bound keeps the list sorted.
    if (emits_) on.insert(std::lower_bound(on.begin(), on.end(), kEmission), std::string(kEmission));
    return on;
}

} // namespace engine
