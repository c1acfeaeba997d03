#pragma once
// Small helpers for the preferences tests: a scratch folder that removes itself, whole-file
// reads and writes, and opening a store while catching the log lines it writes.
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace prefs_test {

/// A fresh empty folder under the system temp folder, removed with everything in it.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "boomyard-prefs-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
};

inline void write_file(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::string read_file(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The names of the entries of a folder.
inline std::set<std::string> names_in(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(dir)) names.insert(item.path().filename().string());
    return names;
}

/// A store just opened, with the log lines its opening wrote.
struct Opened {
    engine::Prefs store;
    std::vector<std::string> lines;
};

inline Opened open_logged(const std::filesystem::path& dir) {
    engine::Log::take();
    engine::Prefs store = engine::Prefs::open(dir);
    return {std::move(store), engine::Log::take()};
}

} // namespace prefs_test
