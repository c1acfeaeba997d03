// Headlights and turn indicators through their keys.
#include "SwitchboardRig.h"

namespace modes_test {
namespace {

using game::modes::ONOFFTruckCrane;

bool headlights_on(const Vehicle& v) { return v.headlights[0]->enabled() && v.headlights[1]->enabled(); }
bool headlights_off(const Vehicle& v) { return !v.headlights[0]->enabled() && !v.headlights[1]->enabled(); }

TEST(Headlights, KeyWithBothEnginesOffFlipsOnlyItsPhase) {
    SwitchboardRig r;
    r.tap(kHeadlightsKey); // "on", but nothing runs
    EXPECT_TRUE(headlights_off(r.truck));
    EXPECT_TRUE(headlights_off(r.carrier));
    EXPECT_EQ(r.headlightsIcon->color, kDim);
    r.board->StartTruck();
    r.tap(kHeadlightsKey); // this press is the "off" one
    EXPECT_TRUE(headlights_off(r.truck));
    r.tap(kHeadlightsKey); // only now can they come on
    EXPECT_TRUE(headlights_on(r.truck));
    EXPECT_TRUE(r.truck.lamps->is_keyword_enabled("_EMISSION"));
    EXPECT_EQ(r.headlightsIcon->color, kLit);
    EXPECT_TRUE(headlights_off(r.carrier));
    EXPECT_FALSE(r.carrier.lamps->emits());
    EXPECT_FALSE(r.truck.headlights[2]->enabled()); // only entries 0 and 1 are switched
}

TEST(Headlights, OffDarkensBothVehiclesAndStoppingAnEngineLeavesThemOn) {
    SwitchboardRig r;
    r.board->StartCrane();
    r.tap(kHeadlightsKey);
    EXPECT_TRUE(headlights_on(r.carrier));
    EXPECT_TRUE(r.carrier.lamps->emits());
    r.board->StartCrane(); // the engine stops; the lights stay
    r.h.step();
    EXPECT_TRUE(headlights_on(r.carrier));
    r.truck.headlights[1]->set_enabled(true);
    r.truck.lamps->enable_keyword("_EMISSION");
    r.tap(kHeadlightsKey);
    EXPECT_TRUE(headlights_off(r.carrier));
    EXPECT_TRUE(headlights_off(r.truck));
    EXPECT_FALSE(r.carrier.lamps->emits());
    EXPECT_FALSE(r.truck.lamps->emits());
    EXPECT_EQ(r.headlightsIcon->color, kDim);
}

TEST(Headlights, ShortHeadlightListsSwitchWhatTheyHave) {
    // A list with fewer than two lamps switches the ones it has instead of reading past its end.
    SwitchboardRig r;
    r.board->headlights_Truck = {r.truck.headlights[0]};
    r.board->headlights_Crane.clear();
    r.board->StartTruck();
    r.tap(kHeadlightsKey);
    EXPECT_TRUE(r.truck.headlights[0]->enabled());
    EXPECT_FALSE(r.truck.headlights[1]->enabled());
    r.tap(kHeadlightsKey);
    EXPECT_FALSE(r.truck.headlights[0]->enabled());
}

struct BlinkRig : SwitchboardRig {
    /// Frames until the truck's indicator lamps change, at most `limit`.
    int frames_until_change(int limit = 100) {
        bool was = truck.indicators[0]->enabled();
        for (int n = 1; n <= limit; ++n) {
            h.step();
            if (truck.indicators[0]->enabled() != was) return n;
        }
        return -1;
    }
};

TEST(Indicator, NeedsARunningEngineToStart) {
    BlinkRig r;
    r.tap(kIndicatorKey);
    r.h.step(60);
    EXPECT_TRUE(r.indicators_dark(r.truck));
    EXPECT_FALSE(r.cab->is_playing());
    EXPECT_TRUE(r.flag("keyTurnIndicator_Bool"));
}

TEST(Indicator, BlinksWithAPeriodOfSevenTenthsOfASecond) {
    BlinkRig r;
    r.board->StartTruck();
    r.h.step(40);
    r.h.hold(kIndicatorKey);
    r.h.step(); // the first step lights the lamps at once
    r.h.release(kIndicatorKey);
    EXPECT_TRUE(r.indicators_lit(r.truck));
    EXPECT_TRUE(r.indicators_dark(r.carrier)); // the carrier's engine is off
    EXPECT_EQ(r.indicatorIcon->color, kDim);
    EXPECT_TRUE(r.cab->is_playing());
    EXPECT_EQ(r.cab->state().clip, "indicator");
    for (int half = 0; half < 6; ++half) EXPECT_EQ(r.frames_until_change(), 21) << half; // 0.35 s at 60 fps
    EXPECT_TRUE(r.indicators_lit(r.truck));
    r.h.step(10);
    EXPECT_EQ(r.indicatorIcon->color, kDim); // the icon is dim while the lamps are lit
}

TEST(Indicator, SecondPressDarkensEveryLampAndDimsTheIcon) {
    BlinkRig r;
    r.board->StartCrane();
    r.carrier.indicators[0]->set_enabled(false);
    r.tap(kIndicatorKey);
    EXPECT_TRUE(r.indicators_lit(r.carrier));
    r.truck.indicators[0]->set_enabled(true); // a truck lamp left lit is darkened too
    r.tap(kIndicatorKey);
    EXPECT_TRUE(r.indicators_dark(r.carrier));
    EXPECT_TRUE(r.indicators_dark(r.truck));
    EXPECT_EQ(r.indicatorIcon->color, kDim);
    EXPECT_FALSE(r.cab->is_playing());
    r.h.step(120); // the routine is gone
    EXPECT_TRUE(r.indicators_dark(r.carrier));
    EXPECT_EQ(r.indicatorIcon->color, kDim);
}

TEST(Indicator, ARestartContinuesFromThePhaseItStoppedIn) {
    BlinkRig r;
    r.board->StartTruck();
    r.tap(kIndicatorKey); // lit; the next step darkens
    r.tap(kIndicatorKey); // stopped
    r.tap(kIndicatorKey); // restarted: its first step is the dark one
    EXPECT_TRUE(r.indicators_dark(r.truck));
    EXPECT_EQ(r.indicatorIcon->color, kLit);
    EXPECT_GT(r.frames_until_change(), 15);
    EXPECT_TRUE(r.indicators_lit(r.truck));
}

TEST(Indicator, StoppingTheEngineKeepsTheIconBlinkingWithDarkLamps) {
    BlinkRig r;
    r.board->StartTruck();
    r.tap(kIndicatorKey);
    r.board->StartTruck();
    engine::Color32 icon = r.indicatorIcon->color;
    int icon_changes = 0;
    for (int i = 0; i < 90; ++i) {
        r.h.step();
        if (r.truck.indicators[0]->enabled() && i > 25) ADD_FAILURE() << "lamp lit after the engine stopped";
        if (r.indicatorIcon->color != icon) ++icon_changes, icon = r.indicatorIcon->color;
    }
    EXPECT_GE(icon_changes, 3);
    EXPECT_TRUE(r.cab->is_playing()); // the tick goes on until the key is pressed again
}

} // namespace
} // namespace modes_test
