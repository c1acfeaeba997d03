#pragma once
// Replacing a file so that, whenever the process or the machine stops, the file holds either
// its old content or its new content in full: the bytes go to a fresh temporary file in the same
// folder, which is flushed and then renamed over the target, and the folder is flushed last.
#include "engine/prefs/FileOps.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Writes `bytes` as `file`, creating its folder if needed. Returns "" on success, else the
/// failed step and its reason; on failure the temporary file is removed again.
std::string write_atomically(FileOps& ops, const std::filesystem::path& file, std::string_view bytes);

/// Removes the temporary files that a write of `file` interrupted by a crash left behind.
void remove_leftover_temps(const std::filesystem::path& file);

} // namespace engine
