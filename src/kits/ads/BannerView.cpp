/*
 * Reports a banner's state as JSON, with visibility worked out from the load and the hidden flag.
 */
#include "kits/ads/BannerView.h"

namespace kits::ads {

nlohmann::json BannerView::describe() const {
    return {{"unit", unit_}, {"load", load_.state_name()}, {"requests", load_.requests()}, {"visible", visible()}};
}

} // namespace kits::ads
