/*
 * Runs a level's time down, rewriting the label as it goes, and fails the level at zero. ranOut
 * latches that moment, so later updates return at once and fail_on_time() is called only once.
 */
#include "kits/driving/Countdown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "kits/driving/DrivingLevel.h"

namespace kits::driving {

void Countdown::update() {
    if (ranOut) return;
    // Clamped so that a long last frame cannot leave a negative time to show.
    seconds = std::max(0.0f, seconds - time().delta);
    show();
    if (seconds > 0.0f) return;
    ranOut = true;
    if (DrivingLevel* level = find_driving_level(scene())) level->fail_on_time();
}

// Whole seconds rounded up, so the read-out reaches 00:00 exactly when the time is up.
void Countdown::show() {
    engine::Text* t = label.get();
    if (!t) return;
    // For example, 61.2 s left becomes 62 and reads 01:02, and 0.1 s still reads 00:01.
    const int left = static_cast<int>(std::ceil(seconds));
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "%02d:%02d", left / 60, left % 60);
    t->text.assign(buf, static_cast<std::size_t>(std::max(n, 0)));
}

void Countdown::describe(engine::TypeBuilder<Countdown>& t) {
    t.field("seconds", &Countdown::seconds);
    t.field("label", &Countdown::label);
    t.hidden("ranOut", &Countdown::ranOut);
}

} // namespace kits::driving
