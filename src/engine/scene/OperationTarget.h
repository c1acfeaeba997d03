#pragma once
// A component's operation named as "@Path:TypeName.operation" (bindings in scene files, the
// scenario runner's click/down/up).
#include <string>
#include <string_view>

#include "engine/scene/Registry.h"

namespace engine {

struct OperationTarget {
    Component* component = nullptr;           ///< whose operation it is
    const TypeInfo* type = nullptr;           ///< the component's registered type
    const OperationInfo* operation = nullptr; ///< the operation, owned by the registry
};

/// Resolves "@Path:TypeName.operation" like any reference of `ctx`; false with `error` when the
/// text has another form or the object, component or operation does not exist.
bool resolve_operation(const LoadContext& ctx, std::string_view text, OperationTarget& out, std::string& error);

/// What an operation's argument must be, for messages: "true or false", "whole number", ...
const char* arg_kind_text(ArgKind kind);

/// Reads the argument `value` (nullptr: none given) for `operation`; false with `error` when a
/// needed argument is missing, an unwanted one is given or it does not fit.
bool read_operation_arg(const OperationInfo& operation, const nlohmann::json* value, LoadContext& ctx,
                        MessageArg& out, std::string& error);

} // namespace engine
