// The crane information panel: read-outs, markers, colours and the three toggles.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PanelRig.h"

namespace crane_test {
namespace {

using engine::quat;
using engine::vec3;

const engine::Color32 kWhite{255, 255, 255, 255};
// Compared channel by channel, so the blue value of 2 counts: a green of 0, 255, 0 would fail
// these tests.
const engine::Color32 kGreen{0, 255, 2, 255};

// The text drops the fraction towards zero, so 1.2 reads 1 and -179.9 reads -179. Green covers a
// narrow band round whole turns: 1.1 is in it, 1.2 is out, and 360 and -360 are in. An angle too
// large for an int reads as 2147483520, the largest float below 2^31, and NaN reads as 0.
TEST(InfoPanelCrane, SlewDialTextAndColour) {
    struct Case { float rotZ; const char* text; bool green; };
    const Case cases[] = {
        {-0.7f, "0", true}, {1.1f, "1", true}, {360, "360", true}, {-360, "-360", true},
        {1.2f, "1", false}, {-1.5f, "-1", false}, {90, "90", false}, {-179.9f, "-179", false},
        {1e12f, "2147483520", false}, {std::numeric_limits<float>::quiet_NaN(), "0", false},
    };
    PanelRig rig;
    for (const Case& c : cases) {
        rig.panel->rotZ = c.rotZ;
        rig.panel->IndicatorCraneRot();
        EXPECT_EQ(rig.ui.rotation->text, c.text) << c.rotZ;
        if (std::isnan(c.rotZ)) continue;
        EXPECT_EQ(rig.ui.dial->color, c.green ? kGreen : kWhite) << c.rotZ;
        // Floats near 1e12 lie 65536 apart, far more than a full turn, so no angle is left to
        // compare; that row still has its text and colour checked.
        if (std::abs(c.rotZ) > 1000) continue;
        quat turned = rig.ui.dial->node().rotation();
        // Measured as the angle between the two turns, since a quaternion and its negative are the
        // same rotation and 360 must match 0.
        EXPECT_LT(engine::angle_between(turned, engine::euler(0, 0, c.rotZ)), 1e-2f) << c.rotZ;
    }
}

TEST(InfoPanelCrane, DialColourReadsTheWorldRotationUnderATurnedParent) {
    PanelRig rig;
    engine::Node& frame = rig.h.scene().create_object("Frame").node();
    frame.set_local_euler({0, 0, 30});
    rig.ui.dial->node().set_parent(&frame);
    // A world angle of 30 under a parent at 30 leaves the dial a local angle of 0, which would be
    // green. White therefore shows which of the two the colour is taken from.
    rig.panel->rotZ = 30;
    rig.panel->IndicatorCraneRot();
    EXPECT_EQ(rig.ui.dial->color, kWhite) << "the world angle is 30, whatever the parent";
    EXPECT_LT(engine::angle_between(rig.ui.dial->node().rotation(), engine::euler(0, 0, 30)), 1e-2f);
}

// A value of 250 is drawn at 250 and kept as 208.3227, so an overshoot shows for that one call.
// The first marker slides along x within 113.6892..208.3227, the second along y within 23.9..87.3;
// the other coordinates stay fixed.
TEST(InfoPanelCrane, MarkersArePlacedBeforeTheirValuesAreClamped) {
    struct Case { float value, placed, stored; };
    PanelRig rig;
    for (Case c : {Case{150, 150, 150}, Case{250, 250, 208.3227f}, Case{100, 100, 113.6892f}}) {
        rig.panel->arrowPos1 = c.value;
        rig.panel->meterArrowPos1 = 12;
        rig.panel->IndicatorCranePos1();
        EXPECT_EQ(rig.ui.telescopeMarker->node().position(), vec3(c.placed, 39.8f, 0));
        EXPECT_FLOAT_EQ(rig.panel->arrowPos1, c.stored);
        EXPECT_EQ(rig.ui.position1->text, "12");
    }
    for (Case c : {Case{50, 50, 50}, Case{90, 90, 87.3f}, Case{20, 20, 23.9f}}) {
        rig.panel->arrowPos2 = c.value;
        rig.panel->meterArrowPos2 = 1720;
        rig.panel->IndicatorCranePos2();
        EXPECT_EQ(rig.ui.luffMarker->node().position(), vec3(270.78f, c.placed, 0));
        EXPECT_FLOAT_EQ(rig.panel->arrowPos2, c.stored);
        EXPECT_EQ(rig.ui.position2->text, "1720");
    }
}

TEST(InfoPanelCrane, CountersClampAndMarkersTurnGreenAtZero) {
    struct Case { int in1, in2, out1, out2; };
    PanelRig rig;
    // The -1 row ends green, so the colour follows the clamped count and not the one passed in.
    // The last two rows put one counter at zero at a time, to show that the markers are coloured
    // separately.
    for (Case c : {Case{-1, -1, 0, 0}, Case{1671, 1721, 1670, 1720}, Case{0, 5, 0, 5}, Case{7, 0, 7, 0}}) {
        rig.panel->meterArrowPos1 = c.in1;
        rig.panel->meterArrowPos2 = c.in2;
        rig.panel->InMeter();
        EXPECT_EQ(rig.panel->meterArrowPos1, c.out1);
        EXPECT_EQ(rig.panel->meterArrowPos2, c.out2);
        EXPECT_EQ(rig.ui.telescopeMarker->color, c.out1 == 0 ? kGreen : kWhite);
        EXPECT_EQ(rig.ui.luffMarker->color, c.out2 == 0 ? kGreen : kWhite);
    }
}

TEST(InfoPanelCrane, OnlyTheExactTextZeroCountsAsZero) {
    struct Case { const char *rot, *pos1, *pos2; bool zero; };
    const Case cases[] = {
        {"0", "0", "0", true}, {"00", "0", "0", false}, {"0", " 0", "0", false},
        {"0", "0", "0 ", false}, {"-0", "0", "0", false}, {"0", "0", "", false},
    };
    PanelRig rig;
    for (const Case& c : cases) {
        rig.ui.rotation->text = c.rot;
        rig.ui.position1->text = c.pos1;
        rig.ui.position2->text = c.pos2;
        // The flag is worked out during a frame from the texts as they stand. The rig is shared,
        // so the first row raises the flag and the second must bring it down again.
        rig.frame();
        EXPECT_EQ(rig.panel->OnOffHoohIndicator_Bool, c.zero) << c.rot << "|" << c.pos1 << "|" << c.pos2;
    }
}

TEST(InfoPanelCrane, TogglesAlternateStartingWithShow) {
    PanelRig rig;
    std::vector<engine::Component*> panel = {rig.ui.background, rig.ui.dial, rig.ui.telescopeMarker, rig.ui.luffMarker,
                                             rig.ui.rotation, rig.ui.position1, rig.ui.position2, rig.ui.state};
    // The parts start enabled, so without hiding them first the opening call, which shows them,
    // would change nothing that the test could see.
    for (auto* c : panel) c->set_enabled(false);
    rig.panel->PanelCrane();
    for (auto* c : panel) EXPECT_TRUE(c->enabled());
    rig.panel->PanelCrane();
    for (auto* c : panel) EXPECT_FALSE(c->enabled());
    EXPECT_TRUE(rig.ui.icon1->enabled()) << "the icons are not part of the panel toggle";

    rig.panel->IconPanelCrane();
    EXPECT_TRUE(rig.ui.icon1->enabled() && rig.ui.icon2->enabled());
    rig.panel->IconPanelCrane();
    EXPECT_FALSE(rig.ui.icon1->enabled() || rig.ui.icon2->enabled());

    for (const char* letter : {"D", "P", "D"}) {
        rig.panel->StartCraneText();
        EXPECT_EQ(rig.ui.state->text, letter);
    }
}

} // namespace
} // namespace crane_test
