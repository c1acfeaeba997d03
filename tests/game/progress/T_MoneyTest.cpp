// The money component as a player meets it: the read-out, the garage's four vehicles for sale with
// their buy buttons, locks and select buttons, the bonus, the one balance that every writer shares,
// and the debug keys behind the developer switch.
#include <cstdlib>
#include <functional>
#include <limits>

#include "ProgressRig.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "game/progress/MoneyText.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/T_Money.h"

namespace progress_test {
namespace {

using game::progress::T_Money;
namespace keys = game::progress::keys;

// Ties a vehicle's name to the store entry that marks it as bought, 1 for bought and 0 for not,
// and to its price.
struct Vehicle { const char* name; engine::IntKey flag; std::int32_t price; };
// The names are also used to build object names, field names and click handlers, so they must
// match the component's spelling. The purchase test picks vehicles by their position in this list.
const Vehicle kVehicles[] = {{"iki", keys::ikix, 1000}, {"uc", keys::ucx, 3000}, {"dort", keys::dortx, 5000}, {"bes", keys::besx, 7000}};

/// The money read-out with a garage row per vehicle: select button, buy button, lock image.
std::string garage_scene() {
    // Two strings grow side by side: rows holds the scene objects, each led by a comma because it
    // follows the Money object, and refs holds the fields that point the money component at them.
    std::string rows, refs;
    float y = 600;
    for (const Vehicle& v : kVehicles) {
        const std::string n(v.name);
        rows += R"(,{"name": "Select_)" + n + R"(", "position": [200, )" + std::to_string(y) + R"(, 0],
            "components": [{"type": "Image"}, {"type": "Button"}]},
          {"name": "Buy_)" + n + R"(", "position": [400, )" + std::to_string(y) + R"(, 0],
            "components": [{"type": "Image"}, {"type": "Button", "onClick": "@Money:T_Money.)" + n + R"(al"}]},
          {"name": "Lock_)" + n + R"(", "position": [600, )" + std::to_string(y) + R"(, 0],
            "components": [{"type": "Image", "raycastTarget": false}]})";
        // For "iki" this makes the fields ikibuton, buybuton_iki and iki_locked. The comma is put
        // before every group but the first, to keep the JSON valid.
        refs += std::string(refs.empty() ? "" : ", ") + R"(")" + n + R"(buton": "@Select_)" + n + R"(:Button", "buybuton_)" + n + R"(": "@Buy_)" + n +
                R"(", ")" + n + R"(_locked": "@Lock_)" + n + R"(")";
        // Clicks are aimed at a button's position, so the rows must not share one; they run from
        // 600 down to 300.
        y -= 100;
    }
    return R"({"name": "garage", "objects": [
        {"prefab": "money_readout", "name": "Money", "overrides": {".": {"components": {"T_Money": {)" + refs + R"(}}}}})" + rows + "]}";
}

// Opens the garage with a given balance. The balance and the developer switch are set before the
// scene loads, so the money component starts with both in place.
struct Garage : ProgressRig {
    explicit Garage(std::int32_t coins, bool developer = false) {
        setenv("LC_ALL", "C", 1); // commas between digit groups
        keys::Coins.write(prefs(), coins);
        h.engine().set_developer_mode(developer);
        EXPECT_TRUE(h.load_text(garage_scene())) << h.load_error();
        h.step();
    }
    T_Money& money() { return get<T_Money>("Money"); }
    std::string readout() { return text("Money/Amount"); }
    /// Store, held copy and read-out all say `coins`.
    void expect_balance(std::int32_t coins) {
        // No frame is stepped here, so a change made through the component must already have
        // reached all three places when this is called. A test that writes to the store directly
        // has to step first.
        EXPECT_EQ(keys::Coins.read(prefs()), coins);
        EXPECT_EQ(money().GetMoney(), coins);
        EXPECT_EQ(readout(), game::progress::money_text(coins, ","));
    }
    // Not simply the opposite of bought: a row with, say, its lock gone but its buy button still
    // there fails both, so a half-updated row is caught.
    bool for_sale(const std::string& v) {
        return !get<engine::Button>("Select_" + v).interactable && shown("Buy_" + v) && shown("Lock_" + v);
    }
    bool bought(const std::string& v) {
        return get<engine::Button>("Select_" + v).interactable && !shown("Buy_" + v) && !shown("Lock_" + v);
    }
};

TEST(MoneyText, PlainUpToFiftyGroupedByThreesAbove) {
    // 51 is the first amount to take the grouping path and must look no different for it. A
    // negative amount is not above fifty and so stays plain, as in "-1500 $". The largest 32-bit
    // value checks three separators in a row.
    struct Case { std::int32_t amount; const char* sep; const char* text; } cases[] = {
        {0, ",", "0 $"}, {50, ",", "50 $"}, {51, ",", "51 $"}, {999, ",", "999 $"}, {1234, ",", "1,234 $"},
        {1500, ",", "1,500 $"}, {2500000, ",", "2,500,000 $"}, {1000000, ".", "1.000.000 $"},
        {std::numeric_limits<std::int32_t>::max(), ",", "2,147,483,647 $"}, {-1500, ",", "-1500 $"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::progress::money_text(c.amount, c.sep), c.text) << c.amount;
}

TEST(MoneyText, CLocaleFallsBackToCommas) {
    setenv("LC_ALL", "C", 1);
    EXPECT_EQ(game::progress::locale_group_separator(), ",");
    // The variable stays set for the rest of the process, which is why the garage sets its own
    // locale each time it is built.
    setenv("LC_ALL", "no_such_locale.UTF-8", 1);
    EXPECT_EQ(game::progress::locale_group_separator(), ",");
}

TEST(T_Money, StartShowsTheStoredBalanceAndTheVehiclesForSale) {
    Garage g(2500000);
    g.expect_balance(2500000);
    EXPECT_EQ(g.readout(), "2,500,000 $");
    EXPECT_EQ(T_Money::instance.get(), &g.money());
    for (const Vehicle& v : kVehicles) EXPECT_TRUE(g.for_sale(v.name)) << v.name;
}

TEST(T_Money, BuyingAtBelowAndAboveThePrice) {
    // The first number is an index into kVehicles. The exact price must be enough and leave 0, as
    // with 3000 for "uc", while one coin less must change nothing, as with 2999.
    struct Case { int vehicle; std::int32_t coins; } cases[] = {
        {0, 1000}, {0, 999}, {1, 3000}, {1, 2999}, {2, 5001}, {3, 6999}, {3, 10000},
    };
    for (const Case& c : cases) {
        const Vehicle& v = kVehicles[c.vehicle];
        const bool buys = c.coins >= v.price;
        Garage g(c.coins);
        g.click(std::string("Buy_") + v.name);
        g.expect_balance(buys ? c.coins - v.price : c.coins);
        EXPECT_EQ(v.flag.read(g.prefs()), buys ? 1 : 0) << v.name << " " << c.coins;
        EXPECT_EQ(g.bought(v.name), buys) << v.name << " " << c.coins;
        // A purchase may touch its own row only. The loop refers to the array's elements, so
        // comparing addresses picks out the vehicle just clicked.
        for (const Vehicle& other : kVehicles)
            if (&other != &v) {
                EXPECT_TRUE(g.for_sale(other.name)) << other.name;
            }
    }
}

TEST(T_Money, BoughtVehiclesStayBoughtInTheNextScene) {
    // 4000 pays for the first vehicle at 1000 and leaves exactly the 3000 the second one costs.
    Garage g(4000);
    g.click("Buy_iki");
    g.click("Buy_uc"); // exactly the 3000 left
    g.expect_balance(0);
    g.click("Buy_dort"); // refused: nothing happens, not even a sound
    EXPECT_EQ(g.get<engine::AudioSource>("Money").state().one_shots_started, 0);
    // Loading the scene again builds new components on the same store, so the bought state can
    // come only from the saved entries.
    ASSERT_TRUE(g.h.load_text(garage_scene()));
    g.h.step();
    EXPECT_TRUE(g.bought("iki"));
    EXPECT_TRUE(g.bought("uc"));
    EXPECT_TRUE(g.for_sale("dort"));
    g.expect_balance(0);
}

TEST(T_Money, EveryKindOfChangeKeepsStoreCopyAndReadOutEqual) {
    Garage g(1000);
    T_Money& m = g.money();
    // The changes run in order and each starts from the balance the one before left: 1000, 800,
    // 850, 1350, 1850, 1750. Reordering or removing one means working out the later numbers again.
    // Direct writes to the store are followed by a frame, which is when the component picks them
    // up.
    struct Change { const char* what; std::function<void()> act; std::int32_t after; } changes[] = {
        {"SetMoney(-200)", [&] { m.SetMoney(-200); }, 800},
        {"ChangeMoney(+50)", [&] { m.ChangeMoney(50); }, 850},
        {"bonus", [&] { m.bir(); }, 1350},
        {"odulparasi", [&] { m.odulparasi(); }, 1850},
        {"another writer through ChangeBalance", [&] { T_Money::ChangeBalance(g.prefs(), -100); }, 1750},
        {"a writer straight to the store", [&] { keys::Coins.write(g.prefs(), 40); g.h.step(); }, 40},
        {"a reset of all saved data", [&] { g.prefs().delete_all(); g.h.step(); }, 0},
        {"a purchase after the reset", [&] { keys::Coins.write(g.prefs(), 1200); g.h.step(); g.click("Buy_iki"); }, 200},
    };
    for (const Change& c : changes) {
        c.act();
        SCOPED_TRACE(c.what);
        g.expect_balance(c.after);
    }
}

TEST(T_Money, AmountsSaturateInsteadOfWrapping) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    // The bonus of 500 would pass the largest value by 400, so the balance has to stop at the
    // maximum.
    Garage g(kMax - 100);
    g.money().bir();
    g.expect_balance(kMax);
    // The first change takes the maximum to -1 without overflowing; the second would fall below
    // the smallest value and must stop there.
    T_Money::ChangeBalance(g.prefs(), std::numeric_limits<std::int32_t>::min());
    T_Money::ChangeBalance(g.prefs(), std::numeric_limits<std::int32_t>::min());
    g.expect_balance(std::numeric_limits<std::int32_t>::min());
}

TEST(T_Money, DebugKeysWorkOnlyBehindTheDeveloperSwitch) {
    for (bool developer : {false, true}) {
        Garage g(5000, developer);
        // The purchase leaves 4000 and puts entries in the store, so both the gift and the wipe
        // have something to act on.
        g.click("Buy_iki");
        g.h.tap(engine::KeyCode::E);
        g.h.step();
        g.expect_balance(developer ? 4000 + T_Money::kDebugGift : 4000);
        g.h.tap(engine::KeyCode::H);
        g.h.step();
        // With the switch on, the second key empties the store, and the component must not write
        // its balance back as a new entry. With it off, the entries stay.
        EXPECT_EQ(g.prefs().entries().empty(), developer);
        g.expect_balance(developer ? 0 : 4000);
        if (developer) {
            EXPECT_EQ(g.readout(), "0 $");
        }
    }
}

TEST(T_Money, InstanceIsTheNewestMoneyAndClearsWithItsScene) {
    Garage g(100);
    ASSERT_TRUE(g.h.load_text(R"({"name": "empty", "objects": []})"));
    g.h.step();
    EXPECT_EQ(T_Money::instance.get(), nullptr);
    // With no money component in the scene the change goes to the store alone: 100 and 400 give
    // the 500 returned.
    EXPECT_EQ(T_Money::ChangeBalance(g.prefs(), 400), 500) << "the store still takes the change";
}

TEST(T_Money, PlayAudioPlaysThePurchaseSoundForZeroAndTheRefusalOtherwise) {
    Garage g(0);
    g.money().errorClip = {}; // so that only the purchase sound can start a one-shot
    auto& source = g.get<engine::AudioSource>("Money");
    g.money().PlayAudio(1);
    EXPECT_EQ(source.state().one_shots_started, 0);
    g.money().PlayAudio(0);
    EXPECT_EQ(source.state().one_shots_started, 1);
    // Giving the refusal a real clip makes it countable, and 7 shows that any code other than 0 is
    // treated as a refusal, not just 1.
    g.money().errorClip = g.money().buyClip;
    g.money().PlayAudio(7);
    EXPECT_EQ(source.state().one_shots_started, 2);
}

} // namespace
} // namespace progress_test
