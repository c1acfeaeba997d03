/*
 * Refreshes five numbers from the preferences store on each update, so a change made elsewhere
 * appears without any notification.
 */
#include "kits/driving/StatisticsPage.h"

#include <charconv>
#include <string_view>

#include "engine/ui/Text.h"
#include "kits/driving/SharedKeys.h"

namespace kits::driving {

namespace {

/// Writes `value` into `t` without touching it when it already reads so (no per-frame churn).
void show(const engine::Weak<engine::Text>& t, std::int32_t value) {
    engine::Text* text = t.get();
    if (!text) return;
    // The longest 32-bit value, -2147483648, takes 11 characters, so 16 are enough and to_chars
    // cannot run out; it writes no terminator, which is why the length comes from the end pointer.
    char buf[16];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    // Comparing through a view avoids building a temporary string just to find the number
    // unchanged.
    if (text->text != std::string_view(buf, static_cast<std::size_t>(end - buf))) text->text.assign(buf, end);
}

} // namespace

void StatisticsPage::update() {
    show(passedText, keys::TotalPassed.read(prefs()));
    show(unlockedText, keys::TruckLevelNum.read(prefs()));
    show(failedText, keys::TotalFailed.read(prefs()));
    show(experienceText, keys::LevelXP.read(prefs()));
    show(moneyText, keys::Coins.read(prefs()));
}

void StatisticsPage::describe(engine::TypeBuilder<StatisticsPage>& t) {
    t.field("passedText", &StatisticsPage::passedText);
    t.field("unlockedText", &StatisticsPage::unlockedText);
    t.field("failedText", &StatisticsPage::failedText);
    t.field("experienceText", &StatisticsPage::experienceText);
    t.field("moneyText", &StatisticsPage::moneyText);
}

} // namespace kits::driving
