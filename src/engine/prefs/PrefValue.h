#pragma once
// What the preferences store holds: text keys mapped to a 32-bit integer, a 32-bit float or a
// UTF-8 text. The map is ordered by key so that walks over it (saving, the state hash) are stable.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace engine {

/// One stored value; the alternative held is the entry's type.
using PrefValue = std::variant<std::int32_t, float, std::string>;

/// Every entry of a store, sorted by key (byte order of the UTF-8 key).
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

} // namespace engine
