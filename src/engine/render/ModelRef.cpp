/*
 * Turns the model text of a scene file into a shared model and a node index, and writes it back.
 * Reading checks the name, picks a file under the content root, takes the model from a
 * process-wide cache and looks up the node last. The target is assigned only once all of that has
 * worked, so a failed read leaves it as it was.
 */
#include "engine/render/ModelRef.h"

#include <map>
#include <system_error>

#include "engine/render/GltfReader.h"
#include "engine/scene/ContentDir.h"

namespace engine {
namespace {

/// The model in `file`, read on first use (models never change while the game runs).
std::shared_ptr<const Model> cached(const std::filesystem::path& file, std::string& err) {
    static std::map<std::filesystem::path, std::shared_ptr<const Model>> models;
    auto it = models.find(file);
    if (it != models.end()) return it->second;
    auto model = GltfReader::load(file, err);
    // A failed load is not stored, so the next reference to the file tries it again.
    if (model) models.emplace(file, model);
    return model;
}

/// content/models/NAME.glb, else NAME.gltf; false with `err` when neither is there.
bool model_file(const ContentDir& content, const std::string& name, std::filesystem::path& out, std::string& err) {
    if (!is_content_name(name)) return err = "\"" + name + "\" is not a model name (letters, digits, '_', '-', '/')", false;
    std::error_code ec;
    for (const char* extension : {".glb", ".gltf"}) {
        out = content.root() / "models" / (name + extension);
        // With the error code passed, a path that can't be examined counts as absent instead of
        // throwing.
        if (std::filesystem::is_regular_file(out, ec)) return true;
    }
    err = "no model \"" + name + "\" (looked for models/" + name + ".glb and .gltf in " + content.root().string() + ")";
    return false;
}

} // namespace

bool FieldCodec<ModelRef>::read(ModelRef& v, const json& j, LoadContext& ctx, std::string& err) {
    if (j.is_null()) return v = {}, true;
    if (!j.is_string()) return err = "expected a model name (\"crate\" or \"truck_tractor#cab\")", false;
    const auto& text = j.get_ref<const std::string&>();
    auto hash = text.find('#');
    // "truck_tractor#cab" has its hash at 13, giving "truck_tractor" and "cab"; without one, npos
    // makes the first substr take the whole text.
    std::string name = text.substr(0, hash), node = hash == std::string::npos ? "" : text.substr(hash + 1);
    ContentDir fallback(default_content_dir());
    std::filesystem::path file;
    if (!model_file(ctx.content ? *ctx.content : fallback, name, file, err)) return false;
    auto model = cached(file, err);
    if (!model) return false;
    int index = hash == std::string::npos ? -1 : model->find(node);
    // An index of -1 also stands for the whole model, so it is an error only when a node was asked
    // for.
    if (hash != std::string::npos && index < 0) return err = "model \"" + name + "\" has no node \"" + node + "\"", false;
    v = {text, std::move(model), index};
    return true;
}

json FieldCodec<ModelRef>::write(const ModelRef& v) { return v.model ? json(v.name) : json(nullptr); }

} // namespace engine
