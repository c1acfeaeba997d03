#pragma once
// What the preferences store holds: text keys mapped to a 32-bit integer, a 32-bit float or a
// UTF-8 text. The map is ordered by key so that walks over it (saving, the state hash) are stable.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/core/FreeBlocks.h"

namespace engine {

/// One stored value; the alternative held is the entry's type.
using PrefValue = std::variant<std::int32_t, float, std::string>;

/// Every entry of a store, sorted by key (byte order of the UTF-8 key). Its entries live in kept
/// blocks, so a new entry written in play (a level's stars) takes no heap.
using PrefMap = std::map<std::string, PrefValue, std::less<>,
                         free_blocks::Allocator<std::pair<const std::string, PrefValue>>>;

} // namespace engine
