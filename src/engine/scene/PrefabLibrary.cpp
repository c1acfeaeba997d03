/*
 * Resolves a prefab name through the content folder, parses its file on first use and keeps the
 * document for later calls.
 */
#include "engine/scene/PrefabLibrary.h"

#include "engine/scene/JsonFiles.h"
#include "engine/scene/JsonText.h"

namespace engine {

const nlohmann::json* PrefabLibrary::get(std::string_view name, std::string& error) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second.get();
    std::filesystem::path file;
    if (!content_.prefab_file(name, file, error)) return nullptr;
    auto doc = JsonFiles::read(file, error);
    if (!doc) {
        error = "prefab " + brief_json(std::string(name)) + " (" + file.string() + "): " + error;
        return nullptr;
    }
    // Failures return before this point, so a name that failed is looked up again on the next
    // call.
    return cache_.emplace(std::string(name), std::move(doc)).first->second.get();
}

std::string PrefabLibrary::file_of(std::string_view name) const {
    std::filesystem::path file;
    std::string ignored;
    return content_.prefab_file(name, file, ignored) ? file.string() : std::string();
}

} // namespace engine
