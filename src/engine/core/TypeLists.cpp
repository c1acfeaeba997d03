/*
 * Each list keeps its type's test function, so later additions can be sorted without naming the
 * type.
 */
#include "engine/core/TypeLists.h"

#include <algorithm>

namespace engine {

const std::vector<Component*>& TypeLists::of(const void* tag, Test is, const std::vector<Component*>& all) {
    for (const List& l : lists_)
        if (l.tag == tag) return l.items;
    List& l = lists_.emplace_back(List{tag, is, {}});
    for (Component* c : all)
        if (c && is(c)) l.items.push_back(c);
    l.items.reserve(l.items.size() + kRoom);
    return l.items;
}

void TypeLists::added(Component& c) {
    for (List& l : lists_)
        if (l.is(&c)) l.items.push_back(&c);
}

// std::next(it).base() turns the reverse iterator into a forward one on the same element, so c
// itself goes and the order stays.
void TypeLists::removed(Component& c) {
    // Destroyed components are mostly the newest ones: search from the back.
    for (List& l : lists_)
        if (auto it = std::find(l.items.rbegin(), l.items.rend(), &c); it != l.items.rend()) l.items.erase(std::next(it).base());
}

} // namespace engine
