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

    /// Adds `handler`, owned by `owner` (and room for it in the copy a raise makes).
    void add(const engine::Tracked& owner, Handler handler) {
        handlers_.push_back({owner.life_token(), std::move(handler)});
        now_.reserve(handlers_.size());
    }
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
    /// The copy is kept for its room, so raising takes no heap; a raise from inside a handler
    /// makes a copy of its own.
    void raise(Args... args) {
        std::erase_if(handlers_, [](const Entry& e) { return e.owner.expired(); });
        if (raising_) return call(std::vector<Entry>(handlers_), args...);
        raising_ = true;
        now_.assign(handlers_.begin(), handlers_.end());
        call(now_, args...);
        now_.clear();
        raising_ = false;
    }

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        Handler handler;
    };
    static void call(const std::vector<Entry>& now, Args... args) {
        for (const Entry& e : now)
            if (!e.owner.expired()) e.handler(args...);
    }

    std::vector<Entry> handlers_;
    std::vector<Entry> now_; // the handlers of the raise under way (the SDK outlives its scenes)
    bool raising_ = false;
};

} // namespace kits::ads
