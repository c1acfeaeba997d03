#pragma once
// Keeps the banner off the screen while a level is played, so that it never covers the driving
// buttons, and shows it while one of the panels (the finish and fail panels) is up.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Registry.h"

namespace game::ads {

class banner;

class BannerOnPanels : public engine::Component {
public:
    engine::Weak<banner> bannerAd;                     ///< the scene's banner
    std::vector<engine::Weak<engine::SceneObject>> panels; ///< the banner shows while one of these is active

    /// Hides or shows the banner when a panel comes up or goes.
    void late_update() override;

    static void describe(engine::TypeBuilder<BannerOnPanels>& t);

private:
    bool panelUp() const;

    int shown = -1; ///< what the banner was last told: 1 shown, 0 hidden, -1 nothing yet
};

} // namespace game::ads
