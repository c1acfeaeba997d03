/*
 * Turns the time since start into a text of minutes, seconds and hundredths each frame.
 */
#include "game/progress/Timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace game::progress {

void Timer::start() { starttime = static_cast<float>(time().now); }

void Timer::update() {
    timecount = static_cast<float>(time().now) - starttime;
    // At 83.456 s this gives 1 minute, 23 seconds and 45 hundredths, shown as "01 : 23 : 45"; each
    // part is rounded down.
    minutes = static_cast<std::int32_t>(std::floor(timecount / 60.0f));
    seconds = static_cast<std::int32_t>(std::floor(std::fmod(timecount, 60.0f)));
    fraction = static_cast<std::int32_t>(std::floor(std::fmod(timecount * 100.0f, 100.0f)));
    engine::Text* label = timerLabel.get();
    if (!label) return;
    char buf[48];
    const int n = std::snprintf(buf, sizeof buf, "%02d : %02d : %02d", minutes, seconds, fraction);
    // A failed snprintf returns a negative count, which becomes an empty label. Three numbers of
    // at most 11 characters plus the separators make 39, so buf holds the whole text.
    label->text.assign(buf, static_cast<std::size_t>(std::max(n, 0)));
}

void Timer::describe(engine::TypeBuilder<Timer>& t) {
    t.field("timerLabel", &Timer::timerLabel);
    t.hidden("timecount", &Timer::timecount);
    t.hidden("time", &Timer::timeUnused);
    t.hidden("starttime", &Timer::starttime);
    t.hidden("fraction", &Timer::fraction);
    t.hidden("minutes", &Timer::minutes);
    t.hidden("seconds", &Timer::seconds);
}

} // namespace game::progress
