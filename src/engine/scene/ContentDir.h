#pragma once
// The content folder: ROOT/scenes/NAME.json and ROOT/prefabs/NAME.json. Names come from scene
// files, scripts and the command line, so they are checked before they become paths: only
// letters, digits, '_' and '-', in parts separated by '/', can name a file, and nothing outside
// the folder can be reached.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// Whether `name` is a plain content name ("yard", "trucks/crane_truck").
bool is_content_name(std::string_view name);

class ContentDir {
public:
    explicit ContentDir(std::filesystem::path root) : root_(std::move(root)) {}

    /// The folder holding scenes/ and prefabs/.
    const std::filesystem::path& root() const { return root_; }
    /// The file of scene `name`; false with `error` when the name is not a plain content name.
    bool scene_file(std::string_view name, std::filesystem::path& out, std::string& error) const;
    /// The file of prefab `name`; false with `error` when the name is not a plain content name.
    bool prefab_file(std::string_view name, std::filesystem::path& out, std::string& error) const;

private:
    bool file_in(const char* folder, std::string_view name, std::filesystem::path& out, std::string& error) const;
    std::filesystem::path root_;
};

/// "./content" when that folder exists, else the installed content beside the binary
/// (BIN/../share/boomyard/content), else the content folder of the source tree.
std::filesystem::path default_content_dir();

} // namespace engine
