/*
 * Turns the command line into an AppOptions or an exit code. parse_options() registers the options
 * in three groups, and CLI11 then parses the arguments, running a check function on each value it
 * is given and writing the results into AppOptions or into Raw. After a successful parse, finish()
 * moves the Raw values over and fills in the defaults. The check functions follow CLI11's
 * convention: an empty string accepts the value, and other text is the error message.
 */
#include "engine/app/Options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ostream>
#include <unistd.h>

#include "engine/core/Time.h"
#include "engine/prefs/DataDir.h"
#include "engine/scene/ContentDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Largest window side accepted (pixels).
constexpr int kMaxWindowSide = 16384;
/// Shortest headless frame time accepted (seconds): finer steps only burn time.
constexpr float kMinFixedDt = 1e-4f;

std::string check_scene_name(const std::string& name) {
    return is_content_name(name) ? "" : "a scene name uses only letters, digits, '_' and '-', in parts separated by '/'";
}

/// A side of "WIDTHxHEIGHT": one to five digits.
bool read_side(std::string_view text, int& out) {
    // Five digits reach 99999 at most, which fits an int, so the range is left to check_size().
    if (text.empty() || text.size() > 5) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars() stops at the first character it cannot use, so the end must be tested: in
    // "1280x720x2" the height part "720x2" stops at the 'x' and is refused. A minus sign would
    // parse, hence the test of the first character.
    return ec == std::errc() && end == text.data() + text.size() && text[0] != '-' && text[0] != '+';
}

std::string check_size(const std::string& text, std::optional<WindowSize>& out) {
    const auto x = text.find('x');
    WindowSize size;
    // The missing 'x' is tested first because npos + 1 wraps to 0, and the whole text would then
    // be read as the height.
    if (x == std::string::npos || !read_side(std::string_view(text).substr(0, x), size.width) ||
        !read_side(std::string_view(text).substr(x + 1), size.height))
        return "expected WIDTHxHEIGHT such as 1280x720";
    // "0x720" gets this far, with width 0 and height 720, and is refused here.
    if (size.width < 1 || size.height < 1 || size.width > kMaxWindowSide || size.height > kMaxWindowSide)
        return "each side must be from 1 to " + std::to_string(kMaxWindowSide) + " pixels";
    // The check also delivers the result: `out` is set once both sides have passed, so a refused
    // size leaves it as it was.
    out = size;
    return "";
}

std::string check_frame_time(const std::string& text) {
    float dt = 0;
    // The range is written as "not inside", so a NaN, which fails both comparisons, is refused.
    if (!CLI::detail::lexical_cast(text, dt) || !(dt >= kMinFixedDt && dt <= Time::kMaxFrameTime))
        return "expected seconds of at least 0.0001 and at most " + std::to_string(Time::kMaxFrameTime);
    return "";
}

/// Seconds of a benchmark run; "nan" is no number of seconds, though every comparison lets it by.
std::string check_benchmark_time(const std::string& text) {
    double seconds = 0;
    if (!CLI::detail::lexical_cast(text, seconds) || !(seconds >= 0.1 && seconds <= 3600.0))
        return "expected seconds from 0.1 to 3600";
    return "";
}

/// A file to be written later: not a folder, in a folder that exists.
std::string check_output_file(const std::string& text) {
    std::error_code ec;
    const fs::path file(text);
    if (text.empty() || fs::is_directory(file, ec)) return "expected a file name";
    const fs::path folder = file.parent_path();
    // A bare name such as "run.wav" has no parent path and refers to the current folder, so there
    // is nothing to look up.
    if (!folder.empty() && !fs::is_directory(folder, ec)) return "the folder " + folder.string() + " does not exist";
    return "";
}

/// Decimal digits only (no sign, no "0x"), within int.
std::string check_count(const std::string& text) {
    int n = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // A value too large for int still consumes all its digits, so `digits` is true for it and `ec`
    // has to catch it. "0x10" stops at the 'x' and fails on `end`.
    const bool digits = !text.empty() && text[0] != '-' && end == text.data() + text.size();
    return digits && ec == std::errc() ? "" : "expected a whole number, 0 or more";
}

std::string check_quality(const std::string& text) {
    return text == "0" || text == "1" || text == "2" ? "" : "must be 0, 1 or 2";
}

/// A folder that exists, or a path where one can be made: its nearest existing ancestor is a
/// folder we may write in.
std::string check_folder(const std::string& text) {
    std::error_code ec;
    if (text.empty()) return "expected a folder";
    // The path is made absolute so that the climb ends at an existing folder or at the root, where
    // no relative part is left. Nothing is created here.
    fs::path at = fs::absolute(text, ec);
    while (!fs::exists(at, ec) && at.has_relative_path()) at = at.parent_path();
    if (!fs::is_directory(at, ec)) return at.string() + " is not a folder";
    // Making an entry in a folder takes both write and search permission on it.
    if (::access(at.c_str(), W_OK | X_OK) != 0) return "cannot make or write the folder " + text + ": " + std::strerror(errno);
    return "";
}

// Values as typed, for options that need a conversion or a default after parsing. `size` merely
// gives CLI11 a place to store the text: check_size() has already written the parsed size to
// AppOptions.
struct Raw {
    std::string scene_file, content, data_dir, wav, script, screenshot, size;
    bool windowed = false, fullscreen = false;
};

void add_scene_options(CLI::App& app, AppOptions& o, Raw& raw) {
    auto* scene = app.add_option("--scene", o.scene, "Scene of the content folder to start in")->check(check_scene_name);
    // Needs the pointer to the --scene option, so that one is registered first; giving both is a
    // parse error.
    app.add_option("--scene-file", raw.scene_file, "Scene file to start in")->check(CLI::ExistingFile)->excludes(scene);
    app.add_option("--level", o.level, "Level to start (0 is the first)")->check(check_count);
    app.add_option("--content", raw.content, "Folder of scenes and prefabs")->check(CLI::ExistingDirectory);
    app.add_option("--data-dir", raw.data_dir, "Folder of the saved preferences")
        ->check(check_folder);
}

void add_display_options(CLI::App& app, AppOptions& o, Raw& raw) {
    auto* windowed = app.add_flag("--windowed", raw.windowed, "Open in a window");
    app.add_flag("--fullscreen", raw.fullscreen, "Open full screen")->excludes(windowed);
    // The lambda runs during app.parse(), after this function has returned. `o` refers to the
    // AppOptions in parse_options(), which must outlive the parse.
    app.add_option("--size", raw.size, "Window size WIDTHxHEIGHT")->check([&](const std::string& s) { return check_size(s, o.size); });
    app.add_option("--quality", o.quality, "Graphics quality 0, 1 or 2")->check(check_quality);
    app.add_flag("--mute", o.mute, "No sound");
    app.add_option("--wav", raw.wav, "Write the mixed sound to a WAV file")->check(check_output_file);
    app.add_option("--screenshot", raw.screenshot, "Save a PNG after the frames")->check(check_output_file);
}

void add_run_options(CLI::App& app, AppOptions& o, Raw& raw) {
    app.add_flag("--headless", o.headless, "No window, no GL, no sound device");
    app.add_flag("--developer", o.developer, "Debug keys on (H deletes every saved entry, E adds a million)");
    app.add_option("--fixed-dt", o.fixed_dt, "Frame time of headless runs in seconds (default 1/60)")->check(check_frame_time);
    app.add_option("--frames", o.frames, "Stop after N frames")->check(check_count);
    app.add_option("--script", raw.script, "Scenario script to run")->check(CLI::ExistingFile);
    app.add_option("--benchmark", o.benchmark, "Run for SECONDS, then print the frame-time figures")
        ->check(check_benchmark_time);
}

void finish(AppOptions& o, const Raw& raw) {
    o.scene_file = raw.scene_file;
    o.content = raw.content.empty() ? default_content_dir() : fs::path(raw.content);
    o.data_dir = raw.data_dir.empty() ? default_data_dir() : fs::path(raw.data_dir);
    o.wav = raw.wav;
    o.script = raw.script;
    o.screenshot = raw.screenshot;
    // The two flags exclude each other, so at most one is set and the order of the tests does not
    // matter.
    o.display = raw.windowed ? DisplayMode::Windowed : raw.fullscreen ? DisplayMode::Fullscreen : DisplayMode::Default;
}

// A parse error's text may span lines, while the caller promises a single line on `err`.
std::string one_line(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

} // namespace

std::variant<AppOptions, int> parse_options(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CLI::App app("Boomyard: drive trucks and work a mobile crane", "boomyard");
    AppOptions options;
    Raw raw;
    add_scene_options(app, options, raw);
    add_display_options(app, options, raw);
    add_run_options(app, options, raw);
    app.set_version_flag("--version", std::string("boomyard ") + BOOMYARD_VERSION, "Print the version and stop");
    try {
        // Help, version and errors all leave parse() as exceptions. The first two derive from
        // ParseError, so their handlers must come before its own or they would end with
        // kExitBadInput.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << app.help();
        return 0;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << "\n";
        return 0;
    } catch (const CLI::ParseError& e) {
        err << "boomyard: " << one_line(e.what()) << " (see --help)\n";
        return kExitBadInput;
    }
    finish(options, raw);
    return options;
}

} // namespace engine
