/*
 * Resolves an operation text to a component, its type and the operation, and reads the argument
 * for it. The text is split at the dot, the front part goes through the ordinary component
 * reference lookup, and the rest is looked up among the type's operations. Each failure leaves a
 * message that says what was expected.
 */
#include "engine/scene/OperationTarget.h"

#include "engine/core/SceneObject.h"
#include "engine/scene/SceneBuild.h"
#include "engine/scene/Suggest.h"

namespace engine {

bool resolve_operation(const LoadContext& ctx, std::string_view text, OperationTarget& out, std::string& error) {
    const auto colon = text.find(':');
    // The dot is sought after the colon, so dots in object names do no harm:
    // "@Crane.1:Motor.start" splits into "@Crane.1:Motor" and "start".
    const auto dot = colon == std::string_view::npos ? colon : text.find('.', colon);
    if (text.empty() || text[0] != '@' || dot == std::string_view::npos || dot == colon + 1 || dot + 1 == text.size()) {
        error = "expected \"@Path:TypeName.operation\", got " + quote_text(text);
        return false;
    }
    Component* c = nullptr;
    auto any = [](Component*) { return true; };
    // A text is never the null reference, so success here means c is set.
    if (!ctx.resolve_component(nlohmann::json(std::string(text.substr(0, dot))), c, any, error)) return false;
    const TypeInfo* type = ctx.registry.type_of(*c);
    const std::string name(text.substr(dot + 1));
    const OperationInfo* op = type ? type->operation(name) : nullptr;
    if (!op) {
        std::vector<std::string> names;
        if (type)
            for (const auto& o : type->operations) names.push_back(o.name);
        error = (type ? type->name : std::string("the component")) + " has no operation " + quote_text(name) +
                did_you_mean(name, names);
        return false;
    }
    out = {c, type, op};
    return true;
}

const char* arg_kind_text(ArgKind kind) {
    switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Bool: return "true or false";
    case ArgKind::Int: return "a whole number";
    case ArgKind::Float: return "a number";
    case ArgKind::Text: return "a text";
    case ArgKind::Object: return "an object reference";
    }
    // Reached only by a value outside the listed kinds.
    return "an argument";
}

bool read_operation_arg(const OperationInfo& op, const nlohmann::json* value, LoadContext& ctx, MessageArg& out,
                        std::string& error) {
    const std::string what = "operation " + quote_text(op.name) + " takes " + arg_kind_text(op.arg);
    // Both sides must agree: an argument for None and a missing one for another kind are errors. A
    // JSON null counts as given, because only the pointer is tested.
    if ((op.arg == ArgKind::None) != (value == nullptr)) {
        error = what + (value ? "; remove the argument" : "; give one");
        return false;
    }
    if (!value) return out = std::monostate{}, true;
    if (parse_arg(op.arg, *value, ctx, out, error)) return true;
    error = "argument: " + error + " (" + what + ")";
    return false;
}

} // namespace engine
