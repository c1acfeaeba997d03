/*
 * Builds scene objects from JSON, depth first: each entry has its keys checked, then either goes
 * to place_prefab or becomes a new object that apply_object_keys fills in, children included.
 * Names, tags, active flags and transforms take effect at once, while component fields and
 * shorthand keys are queued in the SceneBuild. The queues hold pointers into the JSON, so the
 * documents must stay alive and unchanged until the queues are worked off. The first failure is
 * recorded with its place and ends the walk, and objects created before it are not removed here.
 */
#include "engine/scene/ObjectReader.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/scene/PrefabInstance.h"
#include "engine/scene/Suggest.h"
#include "engine/scene/ValueRange.h"

namespace engine {
namespace {

using nlohmann::json;

const std::vector<std::string>& object_keys() {
    static const std::vector<std::string> keys = {"name",  "tag",        "active",   "position", "rotation",
                                                  "scale", "components", "children", "prefab",   "overrides"};
    return keys;
}

// Runs before the entry creates anything, so a misspelt key is reported instead of being silently
// ignored. Registered shorthand keys pass too, but suggestions come from the built-in keys alone.
bool check_keys(SceneBuild& b, const json& j, const Where& w) {
    for (const auto& [key, value] : j.items()) {
        const auto& known = object_keys();
        if (std::find(known.begin(), known.end(), key) != known.end() || b.registry.shorthand(key)) continue;
        return b.fail(w.at(key), "unknown key " + quote_text(key) + did_you_mean(key, known));
    }
    if (j.contains("overrides") && !j.contains("prefab"))
        return b.fail(w.at("overrides"), "\"overrides\" belong to a prefab placement: add \"prefab\": \"NAME\"");
    return true;
}

// The key must be present, since at() throws otherwise. The context gets no base because a vector
// holds no references.
bool read_vec3(SceneBuild& b, const json& j, const char* key, const Where& w, vec3& out) {
    LoadContext ctx = b.context(nullptr, w);
    std::string err;
    return FieldCodec<vec3>::read(out, j.at(key), ctx, err) || b.fail(w.at(key), err);
}

// The range is checked on the raw JSON first, and an empty text from out_of_range means the value
// may be read.
bool read_scale(SceneBuild& b, const json& j, const Where& w, vec3& out) {
    const std::string err = out_of_range(j.at("scale"), kScaleRange);
    return err.empty() ? read_vec3(b, j, "scale", w, out) : b.fail(w.at("scale"), err);
}

// A missing key leaves the node's present value alone. Placements and overrides rely on this to
// change only what they name on an object the prefab has already set up.
bool read_transform(SceneBuild& b, Node& node, const json& j, const Where& w) {
    vec3 v;
    if (j.contains("position")) {
        if (!read_vec3(b, j, "position", w, v)) return false;
        node.set_local_position(v);
    }
    if (j.contains("rotation")) {
        if (!read_vec3(b, j, "rotation", w, v)) return false;
        node.set_local_euler(v);
    }
    if (j.contains("scale")) {
        if (!read_scale(b, j, w, v)) return false;
        node.set_local_scale(v);
    }
    return true;
}

bool read_component(SceneBuild& b, SceneObject& o, const json& entry, Node* base, const Where& w) {
    if (!entry.is_object()) return b.fail(w, "expected an object {\"type\": \"TypeName\", \"field\": value, ...}");
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string())
        return b.fail(w, "a component needs \"type\": the name of its component type");
    const TypeInfo* info = find_type(b, type->get<std::string>(), w.at("type"));
    if (!info) return false;
    // The component is created now and its fields are filled later, so a reference can reach a
    // component that is listed further down the file.
    Component& c = o.add_component(info->create());
    b.origins.emplace(&c, w);
    queue_fields(b, o, &c, *info, entry, base, w);
    return true;
}

bool read_components(SceneBuild& b, SceneObject& o, const json& j, Node* base, const Where& w) {
    auto list = j.find("components");
    if (list == j.end()) return true;
    if (!list->is_array()) return b.fail(w.at("components"), "expected an array of components");
    for (std::size_t i = 0; i < list->size(); ++i)
        if (!read_component(b, o, (*list)[i], base, w.at("components").at(i))) return false;
    return true;
}

// Keeps the address of each value inside the entry, not a copy.
void queue_shorthands(SceneBuild& b, SceneObject& o, const json& j, Node* base, const Where& w) {
    for (auto it = j.begin(); it != j.end(); ++it)
        if (const Registry::Shorthand* s = b.registry.shorthand(it.key()))
            b.shorthands.push_back({&o, s, &it.value(), base, w.at(it.key())});
}

} // namespace

// A '/' separates the names in a reference path, so an object with one in its name could not be
// addressed.
bool read_name(SceneBuild& b, const json& j, const Where& w, std::string& out) {
    auto name = j.find("name");
    if (name == j.end() || !name->is_string()) return b.fail(w.at("name"), "every object needs a \"name\" text");
    out = name->get<std::string>();
    if (out.empty() || out.find('/') != std::string::npos)
        return b.fail(w.at("name"), "an object name must be non-empty and cannot contain '/'");
    return true;
}

const TypeInfo* find_type(SceneBuild& b, const std::string& name, const Where& w) {
    if (const TypeInfo* info = b.registry.find(name)) return info;
    // The list of type names is gathered only after a failed lookup, to offer a near match.
    std::vector<std::string> names;
    for (const TypeInfo* t : b.registry.types()) names.push_back(t->name);
    b.fail(w, "unknown component type " + quote_text(name) + did_you_mean(name, names));
    return nullptr;
}

// The component is null when the values come from a prefab override, which names just a type; the
// target object is passed along for that case.
void queue_fields(SceneBuild& b, SceneObject& o, Component* c, const TypeInfo& type, const json& values,
                  Node* base, const Where& w) {
    b.fields.push_back({&o, c, &type, &values, base, w});
}

bool read_basics(SceneBuild& b, SceneObject& o, const json& j, const Where& w) {
    if (auto tag = j.find("tag"); tag != j.end()) {
        if (!tag->is_string()) return b.fail(w.at("tag"), "expected a text");
        o.set_tag(tag->get<std::string>());
    }
    if (auto active = j.find("active"); active != j.end()) {
        if (!active->is_boolean()) return b.fail(w.at("active"), "expected true or false");
        o.set_active(active->get<bool>());
    }
    return read_transform(b, o.node(), j, w);
}

// Children are read before this object's shorthands are queued, so a child's shorthands stand
// ahead of its parent's in the queue. When place_prefab calls this on a finished prefab root, the
// components and children listed here are added to those the prefab made.
bool apply_object_keys(SceneBuild& b, SceneObject& o, const json& j, Node* base, const Where& w) {
    if (!read_basics(b, o, j, w) || !read_components(b, o, j, base, w)) return false;
    if (auto children = j.find("children"); children != j.end())
        if (!read_objects(b, *children, &o.node(), base, w.at("children"))) return false;
    queue_shorthands(b, o, j, base, w);
    return true;
}

SceneObject* read_object(SceneBuild& b, const json& j, Node* parent, Node* base, const Where& w, bool prefab_root) {
    if (!j.is_object()) return b.fail(w, "expected an object {\"name\": \"...\", ...}"), nullptr;
    if (!check_keys(b, j, w)) return nullptr;
    // A placement needs no "name" of its own, so it branches off before read_name.
    if (j.contains("prefab")) return place_prefab(b, j, parent, base, w, prefab_root);
    std::string name;
    if (!read_name(b, j, w, name)) return nullptr;
    // Counted before creation, so the entry that crosses the limit is never made. A placement adds
    // nothing itself, but the objects of its prefab are counted as they pass through here.
    if (++b.objects > kMaxSceneObjects)
        return b.fail(w, "the scene would hold more than " + std::to_string(kMaxSceneObjects) + " objects"), nullptr;
    SceneObject& o = b.scene.create_object(std::move(name), parent);
    // A prefab root becomes the base for its own references and those of its children, so
    // "@Boom/Head" in a prefab file starts at that root.
    return apply_object_keys(b, o, j, prefab_root ? &o.node() : base, w) ? &o : nullptr;
}

bool read_objects(SceneBuild& b, const json& list, Node* parent, Node* base, const Where& w) {
    if (!list.is_array()) return b.fail(w, "expected an array of objects");
    for (std::size_t i = 0; i < list.size(); ++i)
        if (!read_object(b, list[i], parent, base, w.at(i), false)) return false;
    return true;
}

} // namespace engine
