#pragma once
// The stand-in's rewarded video, one per process: a short full-screen clip with a countdown.
// Watched to the end it raises `rewarded`; closing it (early or not) raises `closed`. Closing
// early earns nothing.
#include <string>

#include <nlohmann/json.hpp>

#include "kits/ads/AdEvent.h"
#include "kits/ads/AdLoad.h"

namespace kits::ads {

/// What a watched video earns.
struct Reward {
    std::string type = "Reward"; ///< the reward's kind, as the ad unit names it
    double amount = 1;           ///< how much of it
};

class RewardedVideo {
public:
    AdEvent<> closed;                 ///< raised when the player closes the clip
    AdEvent<const Reward&> rewarded;  ///< raised when the clip has been watched through

    void load(const AdRequest&, const std::string& unit, const AdTiming& timing);
    bool is_loaded() const { return load_.loaded(); }
    /// Starts the clip when one is loaded (uses up the load); otherwise nothing shows.
    void show();
    /// Ends the clip.
    void close();
    void advance(float seconds);

    bool playing() const { return playing_; }
    /// Seconds of the clip left; 0 once watched through.
    float remaining() const { return remaining_; }
    bool earned() const { return earned_; }
    const std::string& unit() const { return unit_; }
    const AdLoad& load_state() const { return load_; }
    nlohmann::json describe() const;

private:
    std::string unit_;
    AdLoad load_;
    float remaining_ = 0;
    float length_ = 0;
    bool playing_ = false;
    bool earned_ = false;
};

} // namespace kits::ads
