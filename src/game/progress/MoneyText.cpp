/*
 * Formats a balance for display and looks up the separator to group it with; the caller passes the
 * separator in, so one lookup can serve many amounts.
 */
#include "game/progress/MoneyText.h"

#include <langinfo.h>
#include <locale.h>

namespace game::progress {

namespace {

constexpr std::string_view kFallbackSeparator = ",";

/// Decimal digits of `value` with `separator` between groups of three.
std::string grouped(std::uint32_t value, std::string_view separator) {
    const std::string digits = std::to_string(value);
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For 1234567 the digits left are 6 at i = 1 and 3 at i = 4, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
    return out;
}

} // namespace

std::string money_text(std::int32_t amount, std::string_view separator) {
    // Negative amounts also leave here, so the unsigned cast below sees only positive values.
    if (amount <= kPlainMoneyUpTo) return std::to_string(amount) + " $";
    return grouped(static_cast<std::uint32_t>(amount), separator) + " $";
}

std::string locale_group_separator() {
    locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0)) return std::string(kFallbackSeparator);
    // Copied into a string before freelocale, which ends the life of the locale's own text.
    std::string sep = nl_langinfo_l(THOUSEP, loc);
    freelocale(loc);
    return sep.empty() ? std::string(kFallbackSeparator) : sep;
}

} // namespace game::progress
