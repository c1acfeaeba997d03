/*
 * Turns reference texts into pointers to live objects and components, and back into text for
 * dumps. resolve_component first lets resolve_object find the object, then picks one of its
 * components by the type after the colon and the caller's test. A JSON null succeeds with a null
 * result, so a true return alone does not mean something was found.
 */
#include "engine/scene/LoadContext.h"

#include "engine/core/Scene.h"
#include "engine/scene/Registry.h"

namespace engine {

bool LoadContext::resolve_object(const nlohmann::json& j, SceneObject*& out, std::string& err) const {
    out = nullptr;
    if (j.is_null()) return true;
    if (!j.is_string() || j.get_ref<const std::string&>().empty() || j.get_ref<const std::string&>()[0] != '@') {
        err = "expected a reference \"@Path/To/Object\" or null";
        return false;
    }
    std::string_view path = j.get_ref<const std::string&>();
    path.remove_prefix(1);
    // Cuts off the type, so "@Crane/Boom:Motor" looks up "Crane/Boom"; resolve_component takes the
    // type from the full text itself.
    if (path.find(':') != std::string_view::npos) path = path.substr(0, path.find(':'));
    // With a base, "@.", "@" and "@:Type" all name the base's own object.
    if (base && (path == "." || path.empty())) {
        out = &base->object();
    } else if (base && path[0] != '/') {
        if (Node* n = base->child(path)) out = &n->object();
    } else {
        if (!path.empty() && path[0] == '/') path.remove_prefix(1);
        out = scene.find_any(path);
    }
    if (!out) err = "no object at \"" + std::string(path) + "\"" + (base ? " (relative to " + base->object().path() + ")" : "");
    return out != nullptr;
}

bool LoadContext::resolve_component(const nlohmann::json& j, Component*& out,
                                    const std::function<bool(Component*)>& accepts, std::string& err) const {
    out = nullptr;
    SceneObject* o = nullptr;
    if (!resolve_object(j, o, err)) return false;
    if (!o) return true;
    const std::string& text = j.get_ref<const std::string&>();
    auto colon = text.find(':');
    std::string type = colon == std::string::npos ? "" : text.substr(colon + 1);
    if (!type.empty() && !registry.find(type)) {
        err = "unknown component type \"" + type + "\" in reference";
        return false;
    }
    // The first match in component order wins, so of two fitting components of one type a
    // reference reaches only the earlier. A named type must still pass the field's test.
    for (auto& c : o->components()) {
        const TypeInfo* t = registry.type_of(*c);
        if ((type.empty() || (t && t->name == type)) && accepts(c.get())) { out = c.get(); return true; }
    }
    err = "object \"" + o->path() + "\" has no " + (type.empty() ? "component of the field's type" : type + " that fits this field");
    return false;
}

nlohmann::json LoadContext::describe(const SceneObject* o) {
    return o ? nlohmann::json("@" + o->path()) : nlohmann::json(nullptr);
}

nlohmann::json LoadContext::describe(const Component* c) {
    if (!c) return nullptr;
    // The type name needs the registry; the object path alone identifies it well enough for a dump.
    return "@" + c->object().path();
}

} // namespace engine
