#pragma once
// Parsed scene and prefab files kept for the loads after: a file is parsed again only once its
// size or modification time has changed, so reloading a scene (a level's RETRY, the menu after a
// level) reads none of the files it read before, except the few too large to keep.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class JsonFiles {
public:
    /// Files kept at most; past that, the kept ones are let go and the next reads start afresh.
    static constexpr std::size_t kKept = 256;
    /// Larger files are parsed at every read: the game scene's file (700 KB) parsed holds about
    /// 3 MB, which the window build's peak memory cannot spare, bytes.
    static constexpr std::uintmax_t kKeptFileBytes = 256 * 1024;

    /// The parsed `file`, shared and never changed, or nullptr with `error` set as
    /// read_json_file sets it. Safe from any thread.
    static std::shared_ptr<const nlohmann::json> read(const std::filesystem::path& file, std::string& error);
};

} // namespace engine
