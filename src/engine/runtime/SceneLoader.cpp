/*
 * Turns JSON from a file, a scene name or a text into a finished Scene, or into nullptr with an
 * error. The public loaders differ only in where the JSON comes from and how the scene is named;
 * they all end in build(), run inside guarded(). build() checks the top level, creates the
 * objects, then runs shorthands, reads fields and checks required references, in that order. The
 * scene stays in its loading state throughout and is released to the caller only when every phase
 * has succeeded.
 */
#include "engine/runtime/SceneLoader.h"

#include <algorithm>

#include "engine/scene/ComponentFields.h"
#include "engine/scene/JsonFiles.h"
#include "engine/scene/JsonText.h"
#include "engine/scene/ObjectReader.h"
#include "engine/scene/SceneSettings.h"
#include "engine/scene/Suggest.h"

namespace engine {
namespace {

using nlohmann::json;

// Checks the keys and the types of "name" and "settings" only; the shape of "objects" is left to
// read_objects. The object test comes first because the key checks after it make sense only for an
// object.
bool check_top(const json& doc, const Where& top, std::string& error) {
    static const std::vector<std::string> keys = {"name", "objects", "settings"};
    auto fail = [&](const Where& w, const std::string& reason) { return error = w.message(reason), false; };
    if (!doc.is_object()) return fail(top, "expected an object {\"name\": ..., \"objects\": [...]}");
    for (const auto& [key, value] : doc.items())
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            return fail(top.at(key), "unknown key " + quote_text(key) + " (a scene has name, objects and settings)" +
                                         did_you_mean(key, keys));
    if (doc.contains("name") && !doc["name"].is_string()) return fail(top.at("name"), "expected a text");
    if (doc.contains("settings") && !doc["settings"].is_object()) return fail(top.at("settings"), "expected an object");
    return true;
}

// A scene without "objects" is valid and simply empty. The phases stop at the first failure, whose
// message is left in b.error. Required references are checked last because shorthands and
// overrides may still set them.
bool build_objects(SceneBuild& b, const json& doc) {
    auto objects = doc.find("objects");
    if (objects != doc.end() && !read_objects(b, *objects, nullptr, nullptr, b.top.at("objects"))) return false;
    return run_shorthands(b) && read_fields(b) && check_required(b);
}

std::unique_ptr<Scene> build(Engine& engine, const ContentDir& content, const json& doc, const std::string& file,
                             const std::string& name, std::string& error) {
    Where top{file, "", ""};
    if (!check_top(doc, top, error)) return nullptr;
    auto scene = std::make_unique<Scene>(engine, name);
    // check_top has ensured that "settings" is an object if present. The service is added before
    // any object is built, so it is already there for code run during the build.
    scene->add_service(std::make_unique<SceneSettings>(doc.value("settings", json::object())));
    scene->set_loading(true); // no hook runs until every field is read
    SceneBuild b(*scene, engine.registry(), content);
    b.top = top;
    if (!build_objects(b, doc)) {
        error = b.error;
        return nullptr; // dies without a single hook having run
    }
    scene->set_loading(false);
    return scene;
}

/// Builds from parsed or unparsed input; every failure (even an unexpected exception) becomes an error.
template <class Read>
std::unique_ptr<Scene> guarded(const std::string& file, std::string& error, Read&& read) {
    // JSON type errors and filesystem errors arrive as std::exception, so they too end as an error
    // text instead of leaving the loader. Ordinary failures return nullptr from read() with their
    // own message untouched.
    try {
        return read();
    } catch (const std::exception& e) {
        error = file + ": cannot be loaded: " + e.what();
    }
    return nullptr;
}

// Tolerates any document, since it runs before check_top: a non-object or a "name" that is not a
// text gives the fallback, and check_top then reports the problem.
std::string name_in(const json& doc, const std::string& fallback) {
    return doc.is_object() && doc.contains("name") && doc["name"].is_string() ? doc["name"].get<std::string>() : fallback;
}

/// `name`: what the scene is called; empty takes the file's "name", else the file's stem.
std::unique_ptr<Scene> load_file(Engine& engine, const ContentDir& content, const std::filesystem::path& file,
                                 const std::string& name, std::string& error) {
    return guarded(file.string(), error, [&]() -> std::unique_ptr<Scene> {
        auto doc = JsonFiles::read(file, error);
        // The comma expression stores the message, with the file put in front of the reader's
        // reason, and then returns null.
        if (!doc) return error = file.string() + ": " + error, nullptr;
        return build(engine, content, *doc, file.string(), name.empty() ? name_in(*doc, file.stem().string()) : name, error);
    });
}

} // namespace

std::unique_ptr<Scene> load_scene_by_name(Engine& engine, const ContentDir& content, std::string_view name,
                                          std::string& error) {
    std::filesystem::path file;
    if (!content.scene_file(name, file, error)) return nullptr;
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be examined is reported like one
    // that does not exist.
    if (!std::filesystem::exists(file, ec)) {
        error = "no scene " + quote_text(name) + " (" + file.string() + " does not exist)";
        return nullptr;
    }
    // The scene is known by the name it was loaded with, so reloading it by name finds it again.
    return load_file(engine, content, file, std::string(name), error);
}

std::unique_ptr<Scene> load_scene_file(Engine& engine, const ContentDir& content, const std::filesystem::path& file,
                                       std::string& error) {
    return load_file(engine, content, file, "", error);
}

std::unique_ptr<Scene> load_scene_text(Engine& engine, const ContentDir& content, std::string_view text,
                                       std::string& error, const std::string& label) {
    return guarded(label, error, [&]() -> std::unique_ptr<Scene> {
        json doc;
        if (!parse_json(text, doc, error)) return error = label + ": " + error, nullptr;
        return build(engine, content, doc, label, name_in(doc, label), error);
    });
}

Engine::SceneFactory content_scene_factory(ContentDir content) {
    // The factory holds its own copy of the content folder, so it can outlive the caller's
    // ContentDir.
    return [content](Engine& engine, const std::string& name, std::string& error) {
        return load_scene_by_name(engine, content, name, error);
    };
}

} // namespace engine
