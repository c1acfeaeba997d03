/*
 * Keeps an on-screen balance in step with the preference store and sells four vehicles against it.
 * Payments, gifts and purchases made here go through add, which changes the store first and then
 * takes the result into totalMoney and the text. Outside writes are noticed by the comparison made
 * in update. The bought flags sit in the same store, and kontrolet derives the buttons and locks
 * from them, so it has to run after a flag changes.
 */
#include "game/progress/T_Money.h"

#include "engine/audio/AudioSource.h"
#include "engine/runtime/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/MoneyText.h"
#include "game/progress/PrefKeys.h"

namespace game::progress {

/// One vehicle for sale: its bought flag, price and the three parts of its button.
struct T_Money::ForSale {
    engine::IntKey flag;
    std::int32_t price; ///< money
    // Pointers to members, not to objects, let one constant table serve whichever component is
    // running; kontrolet resolves them against its own instance.
    engine::Weak<engine::Button> T_Money::*select;
    engine::Weak<engine::SceneObject> T_Money::*buyButton;
    engine::Weak<engine::SceneObject> T_Money::*lock;
};

namespace {

using M = T_Money;
const M::ForSale kIki{keys::ikix, 1000, &M::ikibuton, &M::buybuton_iki, &M::iki_locked};
const M::ForSale kUc{keys::ucx, 3000, &M::ucbuton, &M::buybuton_uc, &M::uc_locked};
const M::ForSale kDort{keys::dortx, 5000, &M::dortbuton, &M::buybuton_dort, &M::dort_locked};
const M::ForSale kBes{keys::besx, 7000, &M::besbuton, &M::buybuton_bes, &M::bes_locked};
// kontrolet walks this list, so a vehicle left out of it would not have its buttons and lock
// updated.
const M::ForSale* const kForSale[] = {&kIki, &kUc, &kDort, &kBes};

} // namespace

T_Money::T_Money() : totalMoneyKey(keys::Coins.text) {}

void T_Money::start() {
    instance = this;
    audioSource = object().get_component<engine::AudioSource>();
    // The constructor set the shared key, so a mismatch means it was replaced since; the balance
    // is read through keys::Coins either way.
    if (totalMoneyKey != keys::Coins.text) {
        engine::Log::write("T_Money: totalMoneyKey \"" + totalMoneyKey + "\" is not the shared balance; using \"Coins\"");
        totalMoneyKey = keys::Coins.text;
    }
    // Needed before UpdateDisplay, which formats the balance with it.
    groupSeparator = locale_group_separator();
    totalMoney = keys::Coins.read(prefs());
    UpdateDisplay();
    kontrolet();
}

void T_Money::update() {
    follow_store();
    if (engine().developer_mode()) debug_keys();
}

void T_Money::follow_store() {
    const std::int32_t stored = keys::Coins.read(prefs());
    // Without this early return the text would be rebuilt every frame.
    if (stored == totalMoney) return;
    totalMoney = stored;
    UpdateDisplay();
}

void T_Money::debug_keys() {
    if (input().pressed(engine::KeyCode::H)) {
        prefs().delete_all();
        // Wiping the store bypasses add, so the copy is refreshed here; E pressed in the same
        // frame then adds to the wiped balance.
        follow_store();
    }
    if (input().pressed(engine::KeyCode::E)) add(kDebugGift);
}

void T_Money::UpdateDisplay() {
    if (engine::Text* t = totalMoneyText.get()) t->text = money_text(totalMoney, groupSeparator);
}

// If the store holds 700 while the copy still says 200, adding 500 gives 1200, not 700.
void T_Money::add(std::int32_t amount) {
    totalMoney = keys::Coins.add(prefs(), amount); // from the store, never from an older copy
    UpdateDisplay();
}

std::int32_t T_Money::ChangeBalance(engine::Prefs& prefs, std::int32_t amount) {
    T_Money* live = instance.get();
    // The live component is used only if it works on this very Prefs object; a balance from
    // another store must not reach its read-out.
    if (live && &live->prefs() == &prefs) {
        live->add(amount);
        return live->totalMoney;
    }
    return keys::Coins.add(prefs, amount);
}

void T_Money::SetMoney(int value) { add(value); }
void T_Money::ChangeMoney(int value) { add(value); }
void T_Money::bir() { add(kBonus); }
void T_Money::odulparasi() { add(kBonus); }

// The price is compared with the stored balance, so 3000 buys kUc and leaves 0, while 2999 changes
// nothing. The flag is written before kontrolet because kontrolet reads it back from the store.
void T_Money::buy(const ForSale& v) {
    if (keys::Coins.read(prefs()) < v.price) return; // refused without a word
    add(-v.price);
    v.flag.write(prefs(), 1);
    kontrolet();
}

void T_Money::ikial() { buy(kIki); }
void T_Money::ucal() { buy(kUc); }
void T_Money::dortal() { buy(kDort); }
void T_Money::besal() { buy(kBes); }

void T_Money::kontrolet() {
    for (const ForSale* v : kForSale) {
        const bool bought = v->flag.read(prefs()) != 0;
        // The select button is the inverse of the other two parts: usable once bought, when the
        // buy button and lock are hidden.
        if (engine::Button* b = (this->*(v->select)).get()) b->interactable = bought;
        show(this->*(v->buyButton), !bought);
        show(this->*(v->lock), !bought);
    }
}

void T_Money::show(const engine::Weak<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* obj = o.get()) obj->set_active(on);
}

void T_Money::PlayAudio(int id) {
    if (engine::AudioSource* s = audioSource.get()) s->play_one_shot(id == 0 ? buyClip : errorClip);
}

void T_Money::describe(engine::TypeBuilder<T_Money>& t) {
    t.field("totalMoney", &T_Money::totalMoney);
    t.field("totalMoneyKey", &T_Money::totalMoneyKey);
    t.field("totalMoneyText", &T_Money::totalMoneyText);
    t.field("showOfferWindow", &T_Money::showOfferWindow);
    t.field("audioSource", &T_Money::audioSource);
    t.field("buyClip", &T_Money::buyClip);
    t.field("errorClip", &T_Money::errorClip);
    t.field("iki_locked", &T_Money::iki_locked);
    t.field("uc_locked", &T_Money::uc_locked);
    t.field("dort_locked", &T_Money::dort_locked);
    t.field("bes_locked", &T_Money::bes_locked);
    t.field("ikibuton", &T_Money::ikibuton);
    t.field("ucbuton", &T_Money::ucbuton);
    t.field("dortbuton", &T_Money::dortbuton);
    t.field("besbuton", &T_Money::besbuton);
    t.field("buybuton_iki", &T_Money::buybuton_iki);
    t.field("buybuton_uc", &T_Money::buybuton_uc);
    t.field("buybuton_dort", &T_Money::buybuton_dort);
    t.field("buybuton_bes", &T_Money::buybuton_bes);
    t.hidden("groupSeparator", &T_Money::groupSeparator);
    t.op("UpdateDisplay", &T_Money::UpdateDisplay);
    t.op("SetMoney", &T_Money::SetMoney);
    t.op("ChangeMoney", &T_Money::ChangeMoney);
    t.op("bir", &T_Money::bir);
    t.op("odulparasi", &T_Money::odulparasi);
    t.op("ikial", &T_Money::ikial);
    t.op("ucal", &T_Money::ucal);
    t.op("dortal", &T_Money::dortal);
    t.op("besal", &T_Money::besal);
    t.op("kontrolet", &T_Money::kontrolet);
    t.op("PlayAudio", &T_Money::PlayAudio);
}

} // namespace game::progress
