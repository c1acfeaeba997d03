#pragma once
// The full-screen advert between levels. The finish and fail panels' Continue, Back 10, Retry and
// Menu buttons come here: the scene's interstitial shows, and the panel's own operation runs once the
// player has closed it. With no advert loaded within waitSeconds the level goes on without one,
// so a failed load never holds the player on the panel. Presses while one waits change nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace game::progress {
class Success;
}

namespace game::ads {

class ReklamInterstitial;

class AdBetweenLevels : public engine::Component {
public:
    engine::Weak<ReklamInterstitial> interstitial; ///< the advert; unset: the scene's first one
    engine::Weak<progress::Success> success;       ///< the panel's operations, run after the advert
    float waitSeconds = 2.0f;                      ///< longest wait for an advert to come on, s

    /// Finds the scene's interstitial when none is set.
    void start() override;
    /// The advert, then Success.Continue (with no interstitial in the scene, at once).
    void Continue();
    /// The advert, then Success.Continueson (ten levels back).
    void Continueson();
    /// The advert, then Success.Retry.
    void Retry();
    /// The advert, then Success.giris.
    void giris();

    static void describe(engine::TypeBuilder<AdBetweenLevels>& t);

private:
    using Leave = void (progress::Success::*)();
    void leave(Leave then);
    engine::Routine advert_then(Leave then);
    bool advert_on_screen() const;

    bool leaving = false; ///< an advert is on its way or on screen: the panel's presses wait for it
};

} // namespace game::ads
