#pragma once
// A call of a component's operation written in a scene file, such as a button's press binding:
//   "onPress": "@Crane:CraneController.koluindir"
//   "onClick": {"call": "@Menu:LevelSelect.SelectLevel", "arg": 3}
// The load checks that the operation exists and that the argument fits it.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Message.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

struct OperationInfo;
struct TypeInfo;

struct Binding {
    Weak<Component> target;                   ///< whose operation runs
    const TypeInfo* type = nullptr;           ///< the target's registered type (for dumps)
    const OperationInfo* operation = nullptr; ///< which operation, owned by the registry
    MessageArg arg;                           ///< its argument; empty when it takes none

    /// Calls the operation; does nothing when unset or once the target has been destroyed.
    void invoke() const;
    /// The target while it lives (lets a field table mark a binding required).
    Component* get() const { return operation ? target.get() : nullptr; }
};

/// null, "@Path:TypeName.operation" or {"call": "@Path:TypeName.operation", "arg": value}.
template <> struct FieldCodec<Binding> {
    static const char* label() { return "operation binding"; }
    static bool read(Binding& v, const json& j, LoadContext& ctx, std::string& err);
    static json write(const Binding& v);
};

} // namespace engine
