/*
 * Places prefabs: the prefab's document is read into objects, then the placement's name and keys
 * are applied to the root, and its overrides come last. read_object calls back into place_prefab
 * for nested placements, so the chain of prefabs being read is kept in the SceneBuild to stop
 * cycles and deep nesting. Overridden component fields are only queued, behind those the prefab
 * queued for itself.
 */
#include "engine/scene/PrefabInstance.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/scene/ObjectReader.h"
#include "engine/scene/Suggest.h"

namespace engine {
namespace {

using nlohmann::json;

/// How far the list of child paths offered as suggestions may grow.
constexpr std::size_t kMaxSuggestedPaths = 1000;

// A chain of A, B with A as last gives "A -> B -> A".
std::string chain_text(const std::vector<std::string>& chain, const std::string& last) {
    std::string text;
    for (const auto& name : chain) text += name + " -> ";
    return text + last;
}

const json* open_prefab(SceneBuild& b, const std::string& name, const Where& w) {
    const auto& chain = b.prefab_chain;
    // The chain holds just the prefabs being read at this moment, so placing one prefab many times
    // side by side is no cycle.
    if (std::find(chain.begin(), chain.end(), name) != chain.end())
        return b.fail(w, "prefab " + quote_text(name) + " contains itself (" + chain_text(chain, name) + ")"), nullptr;
    if (chain.size() >= kMaxPrefabNesting)
        return b.fail(w, "prefabs are nested more than " + std::to_string(kMaxPrefabNesting) + " deep"), nullptr;
    std::string err;
    // Queued field values point into this document, so b.prefabs must keep it until they have been
    // applied.
    const json* doc = b.prefabs.get(name, err);
    if (!doc) b.fail(w, err);
    return doc;
}

/// Where the prefab's own file begins, remembering the placement that led there.
Where inside(SceneBuild& b, const std::string& name, const Where& placement) {
    // The context runs from the innermost placement outwards: for B placed in A, it names B and
    // its place in A's file, then A and its place in the scene.
    std::string context = "in prefab " + quote_text(name) + " placed at " + placement.file;
    if (!placement.path.empty()) context += ": " + placement.path;
    if (!placement.context.empty()) context += ", " + placement.context;
    return {b.prefabs.file_of(name), "", context};
}

void collect_paths(const Node& node, const std::string& prefix, std::vector<std::string>& out) {
    for (const Node* child : node.children()) {
        if (out.size() >= kMaxSuggestedPaths) return;
        out.push_back(prefix + child->object().name());
        // The prefix is a new string, not a reference into the list, because the recursion appends
        // to the list and may move its elements.
        collect_paths(*child, out.back() + "/", out);
    }
}

// Runs after the placement's own children were added, so an override path can reach those as well.
SceneObject* override_target(SceneBuild& b, SceneObject& root, const std::string& path, const Where& w) {
    if (path.empty() || path == ".") return &root;
    if (Node* n = root.node().child(path)) return &n->object();
    std::vector<std::string> paths;
    collect_paths(root.node(), "", paths);
    b.fail(w, "the prefab has no object at " + quote_text(path) + did_you_mean(path, paths));
    return nullptr;
}

bool override_components(SceneBuild& b, SceneObject& target, const json& list, Node* base, const Where& w) {
    if (!list.is_object()) return b.fail(w, "expected an object {\"TypeName\": {\"field\": value, ...}}");
    for (auto it = list.begin(); it != list.end(); ++it) {
        const TypeInfo* info = find_type(b, it.key(), w.at(it.key()));
        if (!info) return false;
        if (!it->is_object()) return b.fail(w.at(it.key()), "expected an object of field values");
        // No component is passed, just the type, so nothing here checks that the target has such a
        // component.
        queue_fields(b, target, nullptr, *info, it.value(), base, w.at(it.key()));
    }
    return true;
}

bool apply_override(SceneBuild& b, SceneObject& target, const json& values, Node* base, const Where& w) {
    static const std::vector<std::string> keys = {"active", "tag", "position", "rotation", "scale", "components"};
    if (!values.is_object()) return b.fail(w, "expected an object of changes");
    // Every key is checked before the first change is made. An override cannot rename an object or
    // give it children.
    for (const auto& [key, value] : values.items())
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            return b.fail(w.at(key), "an override can change active, tag, position, rotation, scale and components" +
                                         did_you_mean(key, keys));
    if (!read_basics(b, target, values, w)) return false;
    auto list = values.find("components");
    return list == values.end() || override_components(b, target, *list, base, w.at("components"));
}

bool apply_overrides(SceneBuild& b, SceneObject& root, const json& overrides, Node* base, const Where& w) {
    if (!overrides.is_object()) return b.fail(w, "expected an object {\"Child/Path\": {...changes...}}");
    // The JSON library keeps object keys sorted, so overrides are applied in key order, not file
    // order. If both "" and "." are given, both mean the root and "." is applied last.
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        SceneObject* target = override_target(b, root, it.key(), w.at(it.key()));
        if (!target || !apply_override(b, *target, it.value(), base, w.at(it.key()))) return false;
    }
    return true;
}

// Without a "name" the root keeps the one from the prefab file.
bool rename(SceneBuild& b, SceneObject& root, const json& placement, const Where& w) {
    if (!placement.contains("name")) return true;
    std::string name;
    if (!read_name(b, placement, w, name)) return false;
    root.set_name(std::move(name));
    return true;
}

} // namespace

SceneObject* place_prefab(SceneBuild& b, const json& j, Node* parent, Node* base, const Where& w, bool prefab_root) {
    const json& ref = j.at("prefab");
    if (!ref.is_string()) return b.fail(w.at("prefab"), "expected the name of a prefab"), nullptr;
    const std::string& name = ref.get_ref<const std::string&>();
    const json* doc = open_prefab(b, name, w.at("prefab"));
    if (!doc) return nullptr;
    b.prefab_chain.push_back(name);
    SceneObject* root = read_object(b, *doc, parent, nullptr, inside(b, name, w), true);
    // Popped before the placement's own keys are read and also when reading failed. The
    // placement's "children" belong to the enclosing file, so they may place the same prefab again
    // without counting as a cycle.
    b.prefab_chain.pop_back();
    if (!root) return nullptr;
    // When a prefab file's root is itself a placement, that file's references start at the new
    // root; otherwise they keep the enclosing file's base.
    Node* own_base = prefab_root ? &root->node() : base;
    // Placement values replace those of the prefab root and are not added to them: a root at [0,
    // 2, 0] placed at [5, 0, 0] ends up at [5, 0, 0].
    if (!rename(b, *root, j, w) || !apply_object_keys(b, *root, j, own_base, w)) return nullptr;
    auto overrides = j.find("overrides");
    if (overrides != j.end() && !apply_overrides(b, *root, *overrides, own_base, w.at("overrides"))) return nullptr;
    return root;
}

} // namespace engine
