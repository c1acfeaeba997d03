#pragma once
// One advert's loading state: a request takes a set time to come back, loaded or failed (the
// stand-in never goes on the network). Shared by the banner, the interstitial and the video.
#include <string>

namespace kits::ads {

/// An ad request. It carries no options: no targeting, keywords or test devices.
struct AdRequest {};

/// How the stand-in answers requests.
struct AdTiming {
    float loadSeconds = 1.5f;          ///< time a request takes to come back, s
    bool failLoads = false;            ///< every request comes back failed
    float interstitialCloseDelay = 3;  ///< time before an interstitial can be closed, s
    float rewardedSeconds = 5;         ///< length of a rewarded clip, s
};

class AdLoad {
public:
    enum class State { Empty, Loading, Loaded, Failed };

    /// Starts a request (a new one replaces any request under way).
    void request(const AdTiming& timing);
    /// Moves time on; true in the step in which the request came back loaded.
    bool advance(float seconds);
    /// The loaded advert has been shown: a new request is needed.
    void use() { state_ = State::Empty; }

    State state() const { return state_; }
    bool loaded() const { return state_ == State::Loaded; }
    /// "empty", "loading", "loaded" or "failed".
    const char* state_name() const;
    /// Requests made so far.
    int requests() const { return requests_; }

private:
    State state_ = State::Empty;
    float remaining_ = 0;
    bool fails_ = false;
    int requests_ = 0;
};

} // namespace kits::ads
