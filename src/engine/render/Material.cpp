#include "engine/render/Material.h"

namespace engine {

void Material::disable_keyword(std::string_view keyword) {
    if (auto it = keywords_.find(keyword); it != keywords_.end()) keywords_.erase(it);
}

} // namespace engine
