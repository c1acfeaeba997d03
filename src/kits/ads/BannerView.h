#pragma once
// A banner advert of the stand-in: a strip at a screen edge that shows house adverts once its
// request has come back. Hiding and showing it again makes no new request.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "kits/ads/AdLoad.h"

namespace kits::ads {

enum class AdPosition { Top, Bottom };

class BannerView {
public:
    static constexpr engine::vec2 kStandardSize{320.0f, 50.0f}; ///< the standard banner, canvas units

    BannerView(std::string unit, engine::vec2 size, AdPosition position)
        : unit_(std::move(unit)), size_(size), position_(position) {}

    void load(const AdRequest&, const AdTiming& timing) { load_.request(timing); }
    void hide() { hidden_ = true; }
    void show() { hidden_ = false; }
    void advance(float seconds) { load_.advance(seconds); }

    /// On screen now: loaded and not hidden.
    bool visible() const { return load_.loaded() && !hidden_; }
    const std::string& unit() const { return unit_; }
    engine::vec2 size() const { return size_; }
    AdPosition position() const { return position_; }
    const AdLoad& load_state() const { return load_; }
    nlohmann::json describe() const;

private:
    std::string unit_;
    engine::vec2 size_;
    AdPosition position_;
    AdLoad load_;
    bool hidden_ = false;
};

} // namespace kits::ads
