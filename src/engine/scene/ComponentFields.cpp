/*
 * Carries out the queued work of a scene load once its objects exist: shorthand keys, then field
 * values, then the check for required references. Each step works on the shared SceneBuild and
 * stops at the first failure, which b.fail records with its place in the file. Field tasks either
 * name their component directly or find it by type on an object, which is how overrides reach
 * components listed elsewhere.
 */
#include "engine/scene/ComponentFields.h"

#include "engine/core/Scene.h"
#include "engine/scene/Suggest.h"

namespace engine {
namespace {

using nlohmann::json;

// Serves the spelling suggestions, so private fields are never offered as a correction.
std::vector<std::string> public_fields(const TypeInfo& type) {
    std::vector<std::string> names;
    for (const auto& f : type.fields)
        if (f.is_public) names.push_back(f.name);
    return names;
}

// Compares registered types by address, so only an exact type matches. When an object has several
// components of that type, the first in its list is taken.
Component* first_of_type(SceneBuild& b, const SceneObject& o, const TypeInfo& type) {
    for (const auto& c : o.components())
        if (b.registry.type_of(*c) == &type) return c.get();
    return nullptr;
}

bool read_enabled(SceneBuild& b, Component& c, const json& value, const Where& w) {
    if (!value.is_boolean()) return b.fail(w, "expected true or false");
    c.set_enabled(value.get<bool>());
    return true;
}

bool read_value(SceneBuild& b, Component& c, const TypeInfo& type, const std::string& key, const json& value,
                Node* base, const Where& w) {
    const FieldInfo* f = type.field(key);
    // The field lookup comes first, so a type with its own "enabled" field receives the value
    // there instead of in the component's flag.
    if (!f && key == "enabled") return read_enabled(b, c, value, w);
    if (!f) return b.fail(w, "unknown field " + quote_text(key) + " of " + type.name + did_you_mean(key, public_fields(type)));
    if (!f->is_public) return b.fail(w, "field " + quote_text(key) + " is private; it cannot be set from a file");
    LoadContext ctx = b.context(base, w);
    std::string err;
    if (f->read(c, value, ctx, err)) return true;
    return b.fail(w, err + " (" + type.name + "." + key + ": " + f->label + ")");
}

bool read_task(SceneBuild& b, const FieldTask& t) {
    // A task without a component is an override. It is looked up only now, so components added by
    // shorthands can be found too.
    Component* c = t.component ? t.component : first_of_type(b, *t.object, *t.type);
    if (!c) return b.fail(t.where, "object " + quote_text(t.object->path()) + " has no " + t.type->name + " to change");
    for (auto it = t.values->begin(); it != t.values->end(); ++it) {
        // Only a listed entry carries its type name among its values; in an override "type" is
        // treated as any other field name.
        if (t.component && it.key() == "type") continue; // the entry's own type name
        if (!read_value(b, *c, *t.type, it.key(), it.value(), t.base, t.where.at(it.key()))) return false;
    }
    return true;
}

bool check_component(SceneBuild& b, const Component& c) {
    const TypeInfo* type = b.registry.type_of(c);
    if (!type) return true;
    for (const auto& f : type->fields) {
        // A required field without an is_set test cannot be judged and is passed over.
        if (!f.required || !f.is_set || f.is_set(c)) continue;
        auto origin = b.origins.find(&c);
        // A component with no recorded origin has no entry of its own to point at, so the error
        // names the top of the file.
        Where w = origin != b.origins.end() ? origin->second.at(f.name) : b.top;
        return b.fail(w, "required reference " + quote_text(f.name) + " of " + type->name + " on " +
                             quote_text(c.object().path()) + " is not set");
    }
    return true;
}

} // namespace

bool run_shorthands(SceneBuild& b) {
    for (const auto& t : b.shorthands) {
        LoadContext ctx = b.context(t.base, t.where);
        std::string err;
        // A shorthand may refuse a value without giving a reason; the error then still says
        // something.
        if (!(*t.apply)(*t.object, *t.value, ctx, err)) return b.fail(t.where, err.empty() ? "not accepted" : err);
    }
    return true;
}

bool read_fields(SceneBuild& b) {
    for (const auto& t : b.fields)
        if (!read_task(b, t)) return false;
    return true;
}

bool check_required(SceneBuild& b) {
    for (const auto& o : b.scene.objects())
        for (const auto& c : o->components())
            if (!check_component(b, *c)) return false;
    return true;
}

} // namespace engine
