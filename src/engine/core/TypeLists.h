#pragma once
// A scene's components of each type asked for, in creation order: the first search for a type
// walks every component once, and from then on the list follows components as they are added and
// destroyed, so a per-step search over a type ("every joint", "every mesh") visits only those.
#include <deque>
#include <vector>

namespace engine {

class Component;

class TypeLists {
public:
    /// Components that are a T (or derive from it), of `all` the first time, kept up to date after.
    template <class T> const std::vector<Component*>& of(const std::vector<Component*>& all) {
        return of(&kTag<T>, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }, all);
    }
    /// A new component joins the lists of the types it is.
    void added(Component& c);
    /// A component leaves every list now (it is being destroyed).
    void removed(Component& c);
    /// Room a list keeps for components of its type added later (a joint in play) without heap.
    static constexpr std::size_t kRoom = 16;
    /// Everything leaves at once (the scene closes).
    void clear() { lists_.clear(); }

private:
    using Test = bool (*)(Component*);
    struct List {
        const void* tag;
        Test is;
        std::vector<Component*> items;
    };
    template <class T> static constexpr char kTag = 0; // one address a type: cheaper to compare than type_info
    const std::vector<Component*>& of(const void* tag, Test is, const std::vector<Component*>& all);

    std::deque<List> lists_; // a deque: a list asked for later leaves the others where they are
};

} // namespace engine
