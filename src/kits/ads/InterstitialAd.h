#pragma once
// A full-screen advert of the stand-in, shown once per load: it counts as loaded until it is
// closed (so two requests in one frame both find it loaded, and the second changes nothing). Its
// close button works only after a short wait, and closing raises `closed`.
#include <string>

#include <nlohmann/json.hpp>

#include "kits/ads/AdEvent.h"
#include "kits/ads/AdLoad.h"

namespace kits::ads {

class InterstitialAd {
public:
    explicit InterstitialAd(std::string unit) : unit_(std::move(unit)) {}

    AdEvent<> closed; ///< raised when the player closes it

    void load(const AdRequest&, const AdTiming& timing);
    bool is_loaded() const { return load_.loaded(); }
    /// Shows it when loaded; otherwise (or while it shows) the request is only counted.
    void show();
    /// Closes it once the wait is over, using up the load; false (still showing) before that.
    bool close();
    void advance(float seconds);

    bool showing() const { return showing_; }
    /// Seconds until the close button works; 0 once it does.
    float close_wait() const;
    /// Show requests made so far, whether they showed it or not.
    int show_requests() const { return show_requests_; }
    const AdLoad& load_state() const { return load_; }
    nlohmann::json describe() const;

private:
    std::string unit_;
    AdLoad load_;
    float close_delay_ = 0;
    float shown_for_ = 0;
    bool showing_ = false;
    int show_requests_ = 0;
};

} // namespace kits::ads
