/*
 * Runs, searches and converts an ordered list of bindings, which in JSON may be one binding or an
 * array.
 */
#include "engine/ui/BindingList.h"

namespace engine {

void BindingList::invoke() const {
    for (const Binding& b : calls) b.invoke();
}

bool BindingList::calls_operation(const Component& target, const OperationInfo& operation, const MessageArg* arg) const {
    // With a null arg, a call matches whatever its argument is.
    for (const Binding& b : calls)
        if (b.get() == &target && b.operation == &operation && (!arg || b.arg == *arg)) return true;
    return false;
}

bool FieldCodec<BindingList>::read(BindingList& v, const json& j, LoadContext& ctx, std::string& err) {
    if (j.is_array()) return FieldCodec<std::vector<Binding>>::read(v.calls, j, ctx, err);
    Binding one;
    if (!FieldCodec<Binding>::read(one, j, ctx, err)) return false;
    // Cleared only after the single binding has been read, so a failure leaves the list unchanged.
    // One without an operation gives an empty list.
    v.calls.clear();
    if (one.operation) v.calls.push_back(std::move(one));
    return true;
}

json FieldCodec<BindingList>::write(const BindingList& v) {
    if (v.calls.empty()) return nullptr;
    if (v.calls.size() == 1) return FieldCodec<Binding>::write(v.calls.front());
    return FieldCodec<std::vector<Binding>>::write(v.calls);
}

} // namespace engine
