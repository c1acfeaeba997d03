/*
 * Adds two scene-file shorthands that turn JSON into components. Both build through make_from(),
 * which creates a component from its registered type and sets public fields by name. Components
 * are attached only after the whole value has been read, so an error leaves the object as it was.
 * Error texts gain a key or index prefix on their way out.
 */
#include "engine/physics/PhysicsShorthands.h"

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

// Maps the "type" value in a scene file to a registered component name. The second name must be in
// the registry, because make_collider() dereferences the lookup.
constexpr std::pair<const char*, const char*> kColliderTypes[] = {
    {"box", "BoxCollider"}, {"sphere", "SphereCollider"}, {"capsule", "CapsuleCollider"}, {"cylinder", "CylinderCollider"}};

// Gives a quoted list such as "radius", "height" for error messages.
std::string public_fields(const TypeInfo& type) {
    std::string out;
    for (const FieldInfo& f : type.fields)
        if (f.is_public) out += (out.empty() ? "\"" : ", \"") + f.name + "\"";
    return out;
}

/// Fills a new component of `type` from the keys of `j` (field names, or `alias` for one of them).
std::unique_ptr<Component> make_from(const TypeInfo& type, const json& j, LoadContext& ctx, std::string& err,
                                     std::string_view skip = {}, std::pair<std::string_view, std::string_view> alias = {}) {
    auto c = type.create();
    for (auto& [key, value] : j.items()) {
        // This key has already been used by the caller and is not a field.
        if (key == skip) continue;
        // The alias is an extra spelling: both "trigger" and "isTrigger" reach the same field.
        std::string_view name = key == alias.first ? alias.second : std::string_view(key);
        const FieldInfo* f = type.field(name);
        // A field that is not public is reported just like one that does not exist.
        if (!f || !f->is_public) {
            err = "unknown key \"" + key + "\" for " + type.name + " (its keys: " + public_fields(type) + ")";
            return nullptr;
        }
        if (!f->read(*c, value, ctx, err)) { err = key + ": " + err; return nullptr; }
    }
    return c;
}

std::unique_ptr<Component> make_collider(const Registry& registry, const json& j, LoadContext& ctx, std::string& err) {
    if (!j.is_object()) { err = "expected an object with a \"type\""; return nullptr; }
    auto type = j.find("type");
    std::string names;
    for (auto& [key, name] : kColliderTypes) {
        // Collected during the search, so that after a miss the list is complete for the error.
        names += std::string(names.empty() ? "\"" : ", \"") + key + "\"";
        // A missing "type", or one that is not a string, matches nothing and ends in the error
        // below.
        if (type != j.end() && *type == key)
            return make_from(*registry.find(name), j, ctx, err, "type", {"trigger", "isTrigger"});
    }
    err = "\"type\" must be one of " + names;
    return nullptr;
}

bool add_colliders(SceneObject& o, const json& j, LoadContext& ctx, std::string& err) {
    // A single object becomes a list of one, so both forms share the loop; an empty array succeeds
    // and adds nothing.
    const json list = j.is_array() ? j : json::array({j});
    std::vector<std::unique_ptr<Component>> made;
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto c = make_collider(ctx.registry, list[i], ctx, err);
        if (!c) {
            // Only the array form names the entry, as in "[1]: ...", because a single object has
            // no index.
            if (j.is_array()) err = "[" + std::to_string(i) + "]: " + err;
            return false;
        }
        made.push_back(std::move(c));
    }
    // Attached only now, so a bad third entry does not leave the first two on the object.
    for (auto& c : made) o.add_component(std::move(c));
    return true;
}

bool add_rigidbody(SceneObject& o, const json& j, LoadContext& ctx, std::string& err) {
    if (!j.is_object()) { err = "expected an object"; return false; }
    // Also refuses a body that was added earlier by other means.
    if (o.get_component<RigidBody>()) { err = "the object already has a RigidBody"; return false; }
    auto body = make_from(*ctx.registry.find("RigidBody"), j, ctx, err);
    if (!body) return false;
    o.add_component(std::move(body));
    return true;
}

} // namespace

void add_physics_shorthands(Registry& registry) {
    registry.add_shorthand("collider", add_colliders);
    registry.add_shorthand("rigidbody", add_rigidbody);
}

} // namespace engine
