#pragma once
// Weak handles: a reference that may outlive its target reads as null once the target is gone,
// never as freed memory. Scene objects and components carry a life token; a Weak<T> watches it.
#include <cassert>
#include <memory>

#include "engine/core/FreeBlocks.h"

namespace engine {

/// Base of everything a Weak<T> can point at. The token dies with the object.
class Tracked {
public:
    Tracked() : token_(std::allocate_shared<char>(free_blocks::Allocator<char>{}, 0)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    std::weak_ptr<const void> life_token() const { return token_; }

private:
    std::shared_ptr<char> token_;
};

template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) { reset(target); }
    Weak(T& target) { reset(&target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Weak(const Weak<U>& other) { reset(other.get()); }

    /// The target, or nullptr once it has been destroyed (or was never set).
    T* get() const { return alive_.expired() ? nullptr : ptr_; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* p = get();
        assert(p && "Weak handle used after its target was destroyed (or never set): test it first");
        return p;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Weak& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset(T* target = nullptr);

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> alive_;
};

} // namespace engine

namespace engine {
template <class T>
void Weak<T>::reset(T* target) {
    ptr_ = target;
    alive_ = target ? target->life_token() : std::weak_ptr<const void>{};
}
} // namespace engine
