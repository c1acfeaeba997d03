#pragma once
// The balance as the money read-out shows it: the amount followed by " $"; above 50 with its
// digits grouped by threes, using the group separator of the user's locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace game::progress {

/// Amounts up to this are shown as plain digits (no grouping).
inline constexpr std::int32_t kPlainMoneyUpTo = 50;

/// "1,500 $" for 1500 with "," as `separator`; "50 $" for 50.
std::string money_text(std::int32_t amount, std::string_view separator);

/// The digit-group separator of the user's locale (LC_ALL, LC_NUMERIC, LANG), UTF-8; "," when
/// the locale names none or cannot be loaded. Reading it changes no process-wide locale.
std::string locale_group_separator();

} // namespace game::progress
