// The level manager through play: the vehicle drives into the parking area's triggers, crates
// fall on it as collisions, the countdowns run frame by frame, and the panels' buttons are
// clicked.
#include "ParkingLevel.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace progress_test {
namespace {

TEST(ParkingManager, ParkingFinishPaysByTheCollisionCount) {
    // The reward is 3 less the number of collisions and is also the star count stored. The panel's
    // text has its own form for each result, such as "$2" and " 1", so it is compared literally.
    struct Case { int collisions; int reward; const char* text; const char* stars; int starKey; const char* clip; } cases[] = {
        {0, 3, "3", "ThreeStars", 3, "success"}, {1, 2, "$2", "TwoStars", 2, "success"},
        {2, 1, " 1", "OneStar", 1, "success"},   {3, 0, "0", nullptr, 0, "lost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collisions);
        // With three levels unlocked, index 2 is the last open one, so finishing it raises the
        // count to 4. A lower index would leave the count alone.
        ParkingLevel l({.level = 2, .unlocked = 3, .coins = 100});
        // Starting from 1 instead of 0 shows that the finish adds the reward to the stored
        // experience and does not overwrite it.
        keys::LevelXP.write(l.prefs(), 1);
        l.collide(c.collisions);
        EXPECT_EQ(l.text("UI/Collisions"), std::to_string(c.collisions));
        l.park();
        // The finish comes 4 s after the vehicle is parked; the extra tenth keeps the check clear
        // of the exact frame.
        l.seconds(4.1f);
        EXPECT_TRUE(l.shown("UI/FinishPanel"));
        EXPECT_EQ(l.text("UI/FinishPanel/Reward"), c.text);
        for (const char* s : {"OneStar", "TwoStars", "ThreeStars"})
            EXPECT_EQ(l.shown(std::string("UI/FinishPanel/") + s), c.stars && std::string(c.stars) == s) << s;
        EXPECT_EQ(keys::Star.at(2).read(l.prefs()), c.starKey);
        // A star count of 0 reads the same as no entry, so the key itself is checked.
        EXPECT_EQ(l.prefs().has_key("Star2"), c.starKey > 0) << "three collisions write no star";
        EXPECT_EQ(keys::Coins.read(l.prefs()), 100 + c.reward);
        EXPECT_EQ(l.text("UI/Money/Amount"), std::to_string(100 + c.reward) + " $") << "the read-out follows at once";
        EXPECT_EQ(keys::LevelXP.read(l.prefs()), 1 + c.reward);
        EXPECT_EQ(keys::TotalPassed.read(l.prefs()), 1);
        EXPECT_EQ(keys::TruckLevelNum.read(l.prefs()), 4) << "level 2 was the last unlocked";
        EXPECT_EQ(keys::PassedLevels.read(l.prefs()), 1);
        // Nothing is stored for this level beforehand, so the current time becomes the best one.
        // It still reads 02:30 after the crates and the parking wait, because the level runs
        // without a time limit.
        EXPECT_EQ(l.text("UI/FinishPanel/BestTime"), "Best Time : 02:30");
        EXPECT_EQ(l.text("UI/FinishPanel/CurrentTime"), "CurrentTime : 02:30");
        EXPECT_EQ(l.get<engine::AudioSource>("Manager").state().clip, c.clip);
        EXPECT_TRUE(l.player().is_kinematic());
        EXPECT_FALSE(l.shown("UI/ParkingCountdown"));
        EXPECT_FALSE(l.shown("UI/Controls"));
    }
}

TEST(ParkingManager, CountdownShowsThreeToZeroAndReparkingStartsItAgain) {
    ParkingLevel l;
    auto& marking = l.get<engine::MeshRenderer>("Parking/Marking");
    EXPECT_FALSE(l.shown("UI/ParkingCountdown"));
    l.park();
    EXPECT_TRUE(l.shown("UI/ParkingCountdown"));
    EXPECT_EQ(marking.material().color, (engine::Color{0, 1, 0, 1}));
    // The digits are gathered into one string: 3 on arrival, 0 after three seconds, then 2, 1 and
    // 0 after the second arrival, which makes "30210".
    std::string seen = l.text("UI/ParkingCountdown/Digit");
    // Three seconds bring the digit to 0 but stop short of the finish at four, so the vehicle can
    // still leave without being paid.
    l.seconds(3.0f);
    seen += l.text("UI/ParkingCountdown/Digit");
    l.leave(); // after 3 s: the countdown stops and waits at 3
    EXPECT_FALSE(l.shown("UI/ParkingCountdown"));
    EXPECT_EQ(l.text("UI/ParkingCountdown/Digit"), "3");
    EXPECT_EQ(marking.material().color, (engine::Color{1, 1, 1, 1}));
    l.park();
    for (int i = 0; i < 3; ++i) {
        l.seconds(1.0f);
        seen += l.text("UI/ParkingCountdown/Digit");
    }
    EXPECT_EQ(seen, "30210");
    EXPECT_FALSE(l.shown("UI/FinishPanel")) << "4 s after the second arrival, not the first";
    l.seconds(1.0f);
    EXPECT_TRUE(l.shown("UI/FinishPanel"));
    EXPECT_EQ(keys::TotalPassed.read(l.prefs()), 1) << "paid once";
    // Five more seconds on the parking area would be enough for a second countdown to finish and
    // pay again.
    l.seconds(5.0f);
    EXPECT_EQ(keys::TotalPassed.read(l.prefs()), 1);
}

TEST(ParkingManager, BestTimeKeepsTheMostTimeLeft) {
    // Minutes and seconds count as one time. A stored 2:10 beats 1:50 although 50 is more than 10,
    // and 2:00 beats 1:59 although its seconds are fewer.
    struct Case { float storedM, storedS, m, s, bestM, bestS; } cases[] = {
        {2, 10, 2, 30, 2, 30}, {2, 10, 1, 50, 2, 10}, {0, 0, 1, 5, 1, 5}, {2, 40, 2, 30, 2, 40}, {1, 59, 2, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.m << ":" << c.s);
        // Level 0 with five levels unlocked is a replay, so the finish can change the best time
        // but neither the unlocked count nor the passed levels.
        ParkingLevel l({.level = 0, .unlocked = 5, .tweak = [&](nlohmann::json& m) {
                            m["minutes"] = c.m;
                            m["seconds"] = c.s;
                        }});
        // Zeros are not written, so the {0, 0} case plays a level that has no best time stored
        // yet.
        if (c.storedM > 0) keys::TruckMinutes.at(0).write(l.prefs(), c.storedM);
        if (c.storedS > 0) keys::TruckSeconds.at(0).write(l.prefs(), c.storedS);
        l.park();
        l.seconds(4.1f);
        EXPECT_EQ(keys::TruckMinutes.at(0).read(l.prefs()), c.bestM);
        EXPECT_EQ(keys::TruckSeconds.at(0).read(l.prefs()), c.bestS);
        EXPECT_EQ(keys::TruckLevelNum.read(l.prefs()), 5) << "a replayed level unlocks nothing";
        EXPECT_EQ(keys::PassedLevels.read(l.prefs()), 0);
    }
}

TEST(ParkingManager, LevelCountdownTextsAndFailure) {
    ParkingLevel l({.tweak = [](nlohmann::json& m) {
        m["timeLimit"] = true;
        m["minutes"] = 1;
        m["seconds"] = 5.5;
    }});
    EXPECT_TRUE(l.shown("UI/LevelCountdown"));
    // The 5.5 seconds are cut to 05, not rounded to 06.
    EXPECT_EQ(l.text("UI/LevelCountdown/Time"), "01:05");
    // 65.5 s less 5.5 s is the turn of the minute, where the seconds dip below zero before a
    // minute is borrowed. The text must not show a negative number there.
    l.seconds(5.5f);
    EXPECT_EQ(l.text("UI/LevelCountdown/Time"), "01:00") << "just below 0 s still reads :00";
    l.seconds(1.0f);
    EXPECT_EQ(l.text("UI/LevelCountdown/Time"), "00:58");
    EXPECT_FALSE(l.shown("UI/FailPanel"));
    // The three waits add up to 65.5 s, the whole limit, so the fail panel is due by the end of
    // this one and not before.
    l.seconds(59.0f);
    EXPECT_TRUE(l.shown("UI/FailPanel"));
    EXPECT_EQ(l.text("UI/LevelCountdown/Time"), "00:00");
    EXPECT_EQ(keys::TotalFailed.read(l.prefs()), 1);
    EXPECT_FALSE(l.manager().enabled());
    EXPECT_EQ(l.get<engine::AudioSource>("Manager").state().clip, "lost");
    l.park(); // a failed level cannot be finished any more
    l.seconds(5.0f);
    EXPECT_FALSE(l.shown("UI/FinishPanel"));
    EXPECT_EQ(keys::TotalFailed.read(l.prefs()), 1);
}

TEST(ParkingManager, WithoutTimeLimitTheCountdownHidesAndNeverFails) {
    // A limit of one second would run out well within the three seconds played if the countdown
    // were running.
    ParkingLevel l({.tweak = [](nlohmann::json& m) { m["seconds"] = 1; m["minutes"] = 0; }});
    l.seconds(3.0f);
    EXPECT_FALSE(l.shown("UI/LevelCountdown"));
    EXPECT_FALSE(l.shown("UI/FailPanel"));
}

TEST(ParkingManager, TheFourthCollisionLosesTheLevel) {
    ParkingLevel l({.level = 0, .unlocked = 1});
    l.collide(3);
    EXPECT_FALSE(l.shown("UI/FailPanel"));
    // The helper adds the one-shots started to 1 for a playing source, so a result of 1 after
    // three hits means the hits do not pile up as three one-shots.
    EXPECT_EQ(l.one_shots_or_plays("Manager/Alarm"), 1) << "the alarm sounds on each hit";
    // The count starts again at Crate0, but the first three crates are already active, so Crate3
    // is the one new hit and the total becomes 4.
    l.collide(4);
    EXPECT_EQ(l.text("UI/Collisions"), "4");
    EXPECT_TRUE(l.shown("UI/FailPanel"));
    EXPECT_FALSE(l.shown("UI/Controls"));
    EXPECT_TRUE(l.player().is_kinematic());
    EXPECT_EQ(keys::TotalFailed.read(l.prefs()), 1);
    l.collide(5);
    EXPECT_EQ(l.text("UI/Collisions"), "4") << "a lost level counts no more hits";
    EXPECT_EQ(keys::TotalFailed.read(l.prefs()), 1);
    l.park();
    l.seconds(5.0f);
    EXPECT_FALSE(l.shown("UI/FinishPanel")) << "a lost level pays nothing and unlocks nothing";
    EXPECT_EQ(keys::TruckLevelNum.read(l.prefs()), 1);
}

// A won level stays won: behind the finish panel the countdown stops, and neither its end nor a
// fourth collision shows the fail panel or counts a failure.
TEST(ParkingManager, DeliveryFinishShowsThePanelOnlyAndTheLevelCanNoLongerFail) {
    ParkingLevel l({.level = 0, .unlocked = 1, .coins = 100, .tweak = [](nlohmann::json& m) {
                        m["timeLimit"] = true;
                        m["minutes"] = 0;
                        m["seconds"] = 3;
                    }});
    l.seconds(1.0f);
    l.manager().finishx(); // what a delivery zone calls
    l.h.step();
    EXPECT_TRUE(l.shown("UI/FinishPanel"));
    EXPECT_FALSE(l.shown("UI/ParkingCountdown"));
    // This finish shows the panel without paying or unlocking. The has_key checks also rule out
    // that a zero was written.
    EXPECT_EQ(keys::Coins.read(l.prefs()), 100);
    EXPECT_FALSE(l.prefs().has_key("Star0"));
    EXPECT_FALSE(l.prefs().has_key("TotalPassed"));
    EXPECT_EQ(keys::TruckLevelNum.read(l.prefs()), 1);
    // The text is kept from the moment of the finish, so the later comparison does not depend on
    // the exact frame reached.
    const std::string left = l.text("UI/LevelCountdown/Time");
    // With the second already played this makes 4.5 s, past the limit of 3 s, so a countdown still
    // running would have failed the level.
    l.seconds(3.5f);
    EXPECT_EQ(l.text("UI/LevelCountdown/Time"), left) << "the countdown stopped";
    // The stopped countdown no longer gets to this call by itself, so the test makes it directly
    // to show that a won level ignores it.
    l.manager().TimeFailed(); // the kit's countdown running out
    l.collide(4);
    EXPECT_FALSE(l.shown("UI/FailPanel"));
    EXPECT_FALSE(l.prefs().has_key("TotalFailed"));
    EXPECT_TRUE(l.shown("UI/FinishPanel"));
}

} // namespace
} // namespace progress_test
