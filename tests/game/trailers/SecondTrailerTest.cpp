// The switchboard's second-trailer button and icon button.
#include <algorithm>

#include "engine/core/Log.h"
#include "game/modes/SwitchboardRig.h"

namespace modes_test {
namespace {

// Compares whole lines: a log line that merely contains the text does not match.
bool logged(const std::vector<std::string>& lines, const char* line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Shown and hidden each demand a full state of three objects, so neither is the negation of the
// other. A mixed state, such as the second trailer active with dop1 still active, fails both.
bool second_trailer_shown(const SwitchboardRig& r) {
    return r.secondTrailer->active_self() && !r.dop1->active_self() && !r.dop2->active_self();
}
bool second_trailer_hidden(const SwitchboardRig& r) {
    return !r.secondTrailer->active_self() && r.dop1->active_self() && r.dop2->active_self();
}

TEST(SecondTrailer, ShowsOnlyWhileTheTruckRunsAndTheCouplingTrailerIsFree) {
    SwitchboardRig r;
    // Drops whatever building the rig logged, so the emptiness check below speaks for OnTrailer2
    // alone.
    engine::Log::take();
    r.board->OnTrailer2(); // truck off
    EXPECT_TRUE(second_trailer_hidden(r));
    EXPECT_TRUE(engine::Log::take().empty());

    r.board->StartTruck();
    r.tap(kCouplingKey); // the points are within reach: coupled
    // False means coupled. The test stops here otherwise, since the refusal below would prove
    // nothing with a free trailer.
    ASSERT_FALSE(r.coupling->key_joinTrailer_Bool);
    r.board->OnTrailer2();
    EXPECT_TRUE(second_trailer_hidden(r));

    r.tap(kCouplingKey); // uncoupled
    r.board->OnTrailer2();
    EXPECT_TRUE(second_trailer_shown(r));
    EXPECT_TRUE(logged(engine::Log::take(), "acti"));
}

TEST(SecondTrailer, HidingNeedsNoCondition) {
    SwitchboardRig r;
    r.board->StartTruck();
    r.board->OnTrailer2();
    // StartTruck is a toggle: the second call switches the engine off while the second trailer is
    // still shown.
    r.board->StartTruck(); // engine off
    // Clears the lines from showing the trailer, so "kapatti" has to come from the hiding press.
    engine::Log::take();
    r.board->OnTrailer2();
    EXPECT_TRUE(second_trailer_hidden(r));
    EXPECT_TRUE(logged(engine::Log::take(), "kapatti"));
    r.board->OnTrailer2(); // and with the engine off it stays hidden
    EXPECT_TRUE(second_trailer_hidden(r));
}

TEST(SecondTrailer, IconAndFrameShowOnlyWhileTheTruckRuns) {
    SwitchboardRig r;
    r.board->OnImageOnTraile();
    EXPECT_FALSE(r.trailer2Icon->enabled());
    r.board->StartTruck();
    r.board->OnImageOnTraile();
    EXPECT_TRUE(r.trailer2Icon->enabled());
    EXPECT_TRUE(r.iconFrame->enabled());
    r.board->StartTruck();
    r.board->OnImageOnTraile(); // hiding needs no running engine
    EXPECT_FALSE(r.trailer2Icon->enabled());
    EXPECT_FALSE(r.iconFrame->enabled());
}

} // namespace
} // namespace modes_test
