/*
 * Treats a request as a countdown: request() arms it and fixes the outcome beforehand, and
 * advance() runs it down and settles on loaded or failed.
 */
#include "kits/ads/AdLoad.h"

namespace kits::ads {

void AdLoad::request(const AdTiming& timing) {
    state_ = State::Loading;
    remaining_ = timing.loadSeconds;
    fails_ = timing.failLoads;
    ++requests_;
}

bool AdLoad::advance(float seconds) {
    if (state_ != State::Loading) return false;
    remaining_ -= seconds;
    if (remaining_ > 0) return false;
    state_ = fails_ ? State::Failed : State::Loaded;
    return state_ == State::Loaded;
}

const char* AdLoad::state_name() const {
    static constexpr const char* names[] = {"empty", "loading", "loaded", "failed"};
    // Indexed by the enum's value, so the names must keep the order of State.
    return names[static_cast<int>(state_)];
}

} // namespace kits::ads
