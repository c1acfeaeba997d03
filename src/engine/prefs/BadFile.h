#pragma once
// Keeping a file that could not be read: it is renamed to "<name>.bad-<local time>", e.g.
// "prefs.json.bad-20261223T143000" (then "...-2", "...-3" when that name is taken), so the
// player's data is never thrown away and the game can start fresh.
#include "engine/prefs/FileOps.h"

#include <filesystem>
#include <string>

namespace engine {

/// Where a bad file went, or why it could not be moved.
struct MovedAside {
    std::filesystem::path to; ///< the new name; empty when the move failed
    std::string error;        ///< empty on success, else the reason
};

/// Moves `file` aside under a name that no other file has.
MovedAside move_aside(FileOps& ops, const std::filesystem::path& file);

} // namespace engine
