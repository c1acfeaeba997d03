#pragma once
// The operations a button or input field runs at one of its moments (press, release, click, end
// of edit), in order. In a scene file it is one binding or an array of them:
//   "onPress": "@Crane:CraneController.koluindir"
//   "onClick": ["@Menu:MainMenu.LoadLevel", {"call": "@Sound:AudioSource.Play"}]
#include <vector>

#include "engine/scene/Binding.h"

namespace engine {

struct BindingList {
    std::vector<Binding> calls; ///< run in this order

    /// Runs every call (a call whose target has been destroyed does nothing).
    void invoke() const;
    /// Whether a call runs `operation` of `target`.
    bool calls_operation(const Component& target, const OperationInfo& operation, const MessageArg* arg = nullptr) const;
};

/// null, a single binding, or an array of bindings.
template <> struct FieldCodec<BindingList> {
    static const char* label() { return "operation binding or array of them"; }
    static bool read(BindingList& v, const json& j, LoadContext& ctx, std::string& err);
    static json write(const BindingList& v);
};

} // namespace engine
