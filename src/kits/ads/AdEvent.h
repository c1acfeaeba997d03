#pragma once
// An advert's event (closed, rewarded) with the handlers that listen to it. A handler belongs to
// an owner: it is dropped when its owner removes it or dies, so a handler of an unloaded scene
// never runs.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"

namespace kits::ads {

template <class... Args> class AdEvent {
public:
    using Handler = std::function<void(Args...)>;

    /// Adds `handler`, owned by `owner`.
    void add(const engine::Tracked& owner, Handler handler) { handlers_.push_back({owner.life_token(), std::move(handler)}); }
    /// Drops every handler of `owner`.
    void remove(const engine::Tracked& owner) {
        const auto token = owner.life_token().lock();
        std::erase_if(handlers_, [&](const Entry& e) { return e.owner.expired() || e.owner.lock() == token; });
    }
    /// Handlers whose owner still lives.
    int live_handlers() const {
        int n = 0;
        for (const Entry& e : handlers_) n += e.owner.expired() ? 0 : 1;
        return n;
    }
    /// Calls every live handler, in the order added (on a copy: a handler may add or remove).
    void raise(Args... args) {
        std::erase_if(handlers_, [](const Entry& e) { return e.owner.expired(); });
        const std::vector<Entry> now = handlers_;
        for (const Entry& e : now)
            if (!e.owner.expired()) e.handler(args...);
    }

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        Handler handler;
    };
    std::vector<Entry> handlers_;
};

} // namespace kits::ads
