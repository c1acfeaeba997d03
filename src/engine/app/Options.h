#pragma once
// The command line:
//   boomyard [--scene NAME | --scene-file FILE] [--level N] [--content DIR]
//            [--windowed | --fullscreen] [--size WxH] [--quality 0..2] [--data-dir DIR] [--mute]
//            [--wav FILE] [--headless] [--fixed-dt SECONDS] [--frames N] [--script FILE]
//            [--screenshot FILE] [--benchmark SECONDS] [--developer] [--version] [--help]
// A bad value gets a one-line error and exit code 2; --help prints the usage and exit code 0.
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// How the window opens.
enum class DisplayMode { Default, Windowed, Fullscreen };

/// Window size in pixels.
struct WindowSize {
    int width = 0;  ///< pixels
    int height = 0; ///< pixels
};

struct AppOptions {
    std::string scene;                     ///< --scene: a scene of the content folder; empty: the game's first
    std::filesystem::path scene_file;      ///< --scene-file: a scene file anywhere
    std::optional<int> level;              ///< --level: the level to start (0 is the first)
    std::filesystem::path content;         ///< --content: the content folder
    DisplayMode display = DisplayMode::Default; ///< --windowed / --fullscreen
    std::optional<WindowSize> size;        ///< --size WxH
    std::optional<int> quality;            ///< --quality: graphics quality 0, 1 or 2
    std::filesystem::path data_dir;        ///< --data-dir: where the preferences live
    bool mute = false;                     ///< --mute: no sound
    std::filesystem::path wav;             ///< --wav: write the mixed sound to this WAV file
    bool headless = false;                 ///< --headless: no window, no GL, no sound device
    float fixed_dt = 1.0f / 60.0f;         ///< --fixed-dt: frame time of headless runs (s)
    std::optional<int> frames;             ///< --frames: stop after this many frames
    std::filesystem::path script;          ///< --script: scenario script to run
    std::filesystem::path screenshot;      ///< --screenshot: PNG written after the frames
    double benchmark = 0;                  ///< --benchmark: seconds to run, then print the frame figures
    bool developer = false;                ///< --developer: the game's debug keys work
};

/// Exit code for a bad command line, a bad script line or a scene that cannot load.
inline constexpr int kExitBadInput = 2;

/// The options of a command line, or the exit code to stop with (0 after --help or --version, kExitBadInput
/// after a bad value, with its one-line error written to `err`). `content` defaults to
/// default_content_dir() and `data_dir` to default_data_dir().
std::variant<AppOptions, int> parse_options(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace engine
