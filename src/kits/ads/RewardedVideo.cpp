/*
 * Plays a loaded clip as a countdown. show() trades the load for a full clip length, advance()
 * runs that down and raises `rewarded` at 0, and close() ends the clip, which otherwise stays up
 * even at 0.
 */
#include "kits/ads/RewardedVideo.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace kits::ads {

void RewardedVideo::load(const AdRequest&, const std::string& unit, const AdTiming& timing) {
    unit_ = unit;
    length_ = timing.rewardedSeconds;
    load_.request(timing);
}

void RewardedVideo::show() {
    if (!load_.loaded()) return engine::Log::write("ads: no rewarded video is loaded; nothing shown");
    // Spent at the start, so the next request can already run while this clip plays; load() leaves
    // remaining_ alone.
    load_.use();
    playing_ = true;
    earned_ = false;
    remaining_ = length_;
}

void RewardedVideo::close() {
    if (!playing_) return;
    playing_ = false;
    closed.raise();
}

void RewardedVideo::advance(float seconds) {
    load_.advance(seconds);
    if (!playing_ || earned_) return;
    remaining_ = std::max(0.0f, remaining_ - seconds);
    if (remaining_ > 0) return;
    // Makes later steps return early, so one show() earns at most one reward.
    earned_ = true;
    rewarded.raise(Reward{});
}

nlohmann::json RewardedVideo::describe() const {
    return {{"unit", unit_}, {"load", load_.state_name()}, {"requests", load_.requests()}, {"playing", playing_},
            {"remaining", remaining_}};
}

} // namespace kits::ads
