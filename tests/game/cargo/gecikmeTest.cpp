// gecikme shows the trailers two seconds after the start.
#include "game/cargo/gecikme.h"

#include "game/cargo/ZoneYard.h"

namespace cargo_test {
namespace {

TEST(gecikme, ShowsTheTrailersTwoSecondsAfterTheStart) {
    ZoneYard y(R"({"name": "Trailers", "active": false},
                  {"name": "Delay", "components": [{"type": "gecikme", "trailers": "@Trailers"}]},)");
    y.step(110); // 1.85 s
    EXPECT_FALSE(y.object("Trailers").active_self());
    y.step(12);
    EXPECT_TRUE(y.object("Trailers").active_self());
}

} // namespace
} // namespace cargo_test
