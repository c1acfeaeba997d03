/*
 * Keeps parsed JSON documents in one map behind a mutex, keyed by normalised path. A read stamps
 * the file, returns the kept document if the stamp still matches, and otherwise parses the file
 * and keeps the result. Files that cannot be stamped or are too large bypass the map.
 */
#include "engine/scene/JsonFiles.h"

#include <map>
#include <mutex>

#include "engine/scene/JsonText.h"

namespace engine {
namespace {

/// What a file was when it was read: a change of either means it must be read again.
struct Stamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type written{};
    bool operator==(const Stamp&) const = default;
};

struct Kept {
    Stamp stamp;
    std::shared_ptr<const nlohmann::json> doc;
};

struct Store {
    std::mutex lock;
    std::map<std::string, Kept, std::less<>> files;
};

Store& store() {
    static Store s;
    return s;
}

bool stamp_of(const std::filesystem::path& file, Stamp& stamp) {
    std::error_code size_error, time_error;
    stamp.size = std::filesystem::file_size(file, size_error);
    stamp.written = std::filesystem::last_write_time(file, time_error);
    return !size_error && !time_error;
}

} // namespace

std::shared_ptr<const nlohmann::json> JsonFiles::read(const std::filesystem::path& file, std::string& error) {
    Stamp stamp;
    // Stamped before parsing, so a file rewritten in between is kept under its old stamp and
    // parsed again next time.
    const bool keep = stamp_of(file, stamp) && stamp.size <= kKeptFileBytes;
    Store& s = store();
    const std::string key = file.lexically_normal().string();
    if (keep) {
        std::lock_guard<std::mutex> hold(s.lock);
        if (auto it = s.files.find(key); it != s.files.end() && it->second.stamp == stamp) return it->second.doc;
    }
    // Parsed without the lock, so a slow file does not hold up other readers; two threads may
    // parse the same file, and the later result replaces the earlier.
    auto doc = std::make_shared<nlohmann::json>();
    if (!read_json_file(file, *doc, error)) return nullptr;
    if (keep) {
        std::lock_guard<std::mutex> hold(s.lock);
        if (s.files.size() >= kKept) s.files.clear();
        s.files[key] = {stamp, doc};
    }
    return doc;
}

} // namespace engine
