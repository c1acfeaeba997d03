/*
 * Maps scene and prefab names to JSON files under a content root, and finds that root at start-up.
 * A name is checked before it is joined to the root, so a rejected one never becomes a path.
 */
#include "engine/scene/ContentDir.h"

#include <cctype>

#include "engine/scene/JsonText.h"

namespace engine {
namespace {

// The cast matters because std::isalnum is undefined for negative values, which a plain char may
// hold.
bool name_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }

} // namespace

bool is_content_name(std::string_view name) {
    // True while the current part has no characters yet. It therefore rejects "", "/a", "a//b" and
    // "a/", while "trucks/crane_truck" passes. Dots fail the character test, so ".." cannot
    // appear.
    bool part_empty = true;
    for (char c : name) {
        if (c == '/' && part_empty) return false;
        if (c != '/' && !name_char(c)) return false;
        part_empty = c == '/';
    }
    return !part_empty;
}

bool ContentDir::file_in(const char* folder, std::string_view name, std::filesystem::path& out,
                         std::string& error) const {
    if (!is_content_name(name)) {
        error = "the name " + brief_json(std::string(name)) +
                " may only use letters, digits, '_' and '-', in parts separated by '/'";
        return false;
    }
    out = root_ / folder / (std::string(name) + ".json");
    return true;
}

bool ContentDir::scene_file(std::string_view name, std::filesystem::path& out, std::string& error) const {
    return file_in("scenes", name, out, error);
}

bool ContentDir::prefab_file(std::string_view name, std::filesystem::path& out, std::string& error) const {
    return file_in("prefabs", name, out, error);
}

std::filesystem::path default_content_dir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory("content", ec)) return "content";
    // An installed game: the content lies at a fixed place relative to the binary.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // A successful read_symlink clears `ec`, so an error left by the first check has no effect.
    // Where /proc/self/exe cannot be read, the source tree is used.
    if (!ec) {
        fs::path installed = (exe.parent_path() / BOOMYARD_INSTALLED_CONTENT).lexically_normal();
        if (fs::is_directory(installed / "scenes", ec)) return installed;
    }
    return fs::path(BOOMYARD_SOURCE_DIR) / "content";
}

} // namespace engine
