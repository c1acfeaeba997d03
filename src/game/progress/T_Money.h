#pragma once
// The money component: holds a copy of the balance ("Coins"), shows it, pays the completion
// bonus, sells the second to fifth vehicle and sets their buttons to bought or for sale.
//
// One balance: every change, from here, the fuel station, the level rewards, the garage or a
// reset, goes to the stored value first and the copy and read-out follow it in the same call
// (ChangeBalance) or, for writers that bypass it, in the next frame. No copy older than the
// store is ever written back. Amounts saturate at the ends of the 32-bit range.
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
class Button;
class Text;
} // namespace engine

namespace game::progress {

class T_Money : public engine::Component {
public:
    static constexpr std::int32_t kBonus = 500;      ///< completion bonus and odulparasi, money
    static constexpr std::int32_t kDebugGift = 1000000; ///< the E key's gift, money

    inline static engine::Weak<T_Money> instance;    ///< the money component of the scene that started last
    std::int32_t totalMoney = 0;                     ///< held copy of the balance, money
    std::string totalMoneyKey;                       ///< key of the balance; must be "Coins"
    engine::Weak<engine::Text> totalMoneyText;       ///< the balance read-out
    engine::Weak<engine::SceneObject> showOfferWindow; ///< kept for the scenes
    engine::Weak<engine::AudioSource> audioSource;   ///< the audio source on this object, found at start
    engine::AudioClip buyClip;                       ///< purchase sound
    engine::AudioClip errorClip;                     ///< refusal sound
    engine::Weak<engine::SceneObject> iki_locked, uc_locked, dort_locked, bes_locked; ///< lock images, 2nd..5th vehicle
    engine::Weak<engine::Button> ikibuton, ucbuton, dortbuton, besbuton;            ///< select buttons, 2nd..5th vehicle
    engine::Weak<engine::SceneObject> buybuton_iki, buybuton_uc, buybuton_dort, buybuton_bes; ///< buy buttons

    T_Money();
    void start() override;
    /// Follows a balance changed behind our back, then the debug keys (developer switch only).
    void update() override;

    /// Rewrites the read-out from totalMoney.
    void UpdateDisplay();
    /// The held balance, money.
    std::int32_t GetMoney() const { return totalMoney; }
    /// Both add `value` (may be negative) to the balance.
    void SetMoney(int value);
    void ChangeMoney(int value);
    /// Completion bonus: adds kBonus.
    void bir();
    /// Adds kBonus (a button may call it).
    void odulparasi();
    /// Buy buttons of the 2nd, 3rd, 4th and 5th vehicle.
    void ikial();
    void ucal();
    void dortal();
    void besal();
    /// Sets the four vehicles' buttons and locks from their bought flags.
    void kontrolet();
    /// buyClip once for id 0, errorClip once for any other id.
    void PlayAudio(int id);

    /// Adds `amount` to the stored balance of `prefs` (saturating) and brings the live money
    /// component of that store up to date. The one way other components change the balance.
    static std::int32_t ChangeBalance(engine::Prefs& prefs, std::int32_t amount);

    static void describe(engine::TypeBuilder<T_Money>& t);

    /// A vehicle for sale: bought flag, price, buttons (the table lives in the source).
    struct ForSale;

private:
    void add(std::int32_t amount);
    void buy(const ForSale& v);
    void follow_store();
    void debug_keys();
    void show(const engine::Weak<engine::SceneObject>& o, bool on);

    std::string groupSeparator = ","; // the locale's, read at start
};

} // namespace game::progress
