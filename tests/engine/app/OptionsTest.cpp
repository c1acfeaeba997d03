// The command line: every flag read into AppOptions; a bad value gives one line and exit code 2.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/app/Options.h"

namespace {

using engine::AppOptions;

// What one parse gave: the variant holds either the options to run with or the exit code to stop
// with, next to the text printed on each stream.
struct Parsed {
    std::variant<AppOptions, int> result;
    std::string out, err;
};

// Runs the parser on the arguments as main would receive them. The C strings point into args,
// which outlives the call.
Parsed parse(std::vector<std::string> args) {
    // The program's name takes the place of argv[0]. It must go in before the pointers are
    // collected, because inserting moves the strings.
    args.insert(args.begin(), "boomyard");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    auto result = engine::parse_options(static_cast<int>(argv.size()), argv.data(), out, err);
    return {result, out.str(), err.str()};
}

// A file that is sure to be there, for flags whose path must exist. It also serves as a path that
// is not a folder in the --data-dir cases.
const std::string kExistingFile = std::string(BOOMYARD_SOURCE_DIR) + "/tests/data/content/scenes/yard.json";

TEST(Options, ReadsEveryFlag) {
    Parsed p = parse({"--scene", "yard", "--level", "3", "--content", BOOMYARD_SOURCE_DIR, "--fullscreen",
                      "--size", "800x600", "--quality", "2", "--data-dir", "/tmp/boomyard-options-test", "--mute",
                      "--wav", "/tmp/out.wav", "--headless", "--fixed-dt", "0.02", "--frames", "10",
                      "--script", kExistingFile, "--screenshot", "shot.png"});
    // Stops the test here if parsing failed, since std::get below would throw on an exit code.
    ASSERT_TRUE(std::holds_alternative<AppOptions>(p.result)) << p.err;
    const AppOptions& o = std::get<AppOptions>(p.result);
    EXPECT_EQ(o.scene, "yard");
    EXPECT_EQ(o.level, 3);
    EXPECT_EQ(o.content, BOOMYARD_SOURCE_DIR);
    EXPECT_EQ(o.display, engine::DisplayMode::Fullscreen);
    // The size is optional, so it is checked before it is dereferenced.
    ASSERT_TRUE(o.size);
    EXPECT_EQ(o.size->width, 800);
    EXPECT_EQ(o.size->height, 600);
    EXPECT_EQ(o.quality, 2);
    EXPECT_EQ(o.data_dir, "/tmp/boomyard-options-test");
    EXPECT_TRUE(o.mute);
    EXPECT_EQ(o.wav, "/tmp/out.wav");
    EXPECT_TRUE(o.headless);
    EXPECT_FLOAT_EQ(o.fixed_dt, 0.02f);
    EXPECT_EQ(o.frames, 10);
    EXPECT_EQ(o.script, kExistingFile);
    EXPECT_EQ(o.screenshot, "shot.png");
}

TEST(Options, DefaultsWhenNothingIsGiven) {
    Parsed p = parse({});
    ASSERT_TRUE(std::holds_alternative<AppOptions>(p.result));
    const AppOptions& o = std::get<AppOptions>(p.result);
    EXPECT_FLOAT_EQ(o.fixed_dt, 1.0f / 60.0f);
    // Without the flag the frame count stays empty instead of becoming a number.
    EXPECT_FALSE(o.frames);
    EXPECT_FALSE(o.headless);
    // The content and data folders get defaults from the parser, so later code need not deal with
    // empty paths.
    EXPECT_FALSE(o.content.empty());
    EXPECT_FALSE(o.data_dir.empty());
}

TEST(Options, HelpExitsWithZero) {
    // Help gives an exit code instead of options, and its text goes to out, not err.
    Parsed p = parse({"--help"});
    EXPECT_EQ(std::get<int>(p.result), 0);
    EXPECT_NE(p.out.find("--scene-file"), std::string::npos);
}

TEST(Options, BadValuesGiveOneLineAndExitCodeTwo) {
    // The list mixes values out of range, malformed numbers, flags that exclude each other,
    // missing values and unusable paths. "0x600" as a size means a width of 0, while "0x10" as a
    // count checks that hexadecimal is refused. "1e-40" is above zero yet below the smallest step
    // accepted, "99999999999" does not fit a 32-bit int, and kExistingFile + "/saves" would need a
    // folder inside a file.
    const std::vector<std::vector<std::string>> bad = {
        {"--quality", "3"}, {"--quality", "high"}, {"--size", "800"}, {"--size", "0x600"}, {"--size", "800x600x2"},
        {"--frames", "-1"}, {"--frames", "ten"}, {"--level", "-2"}, {"--fixed-dt", "0"}, {"--fixed-dt", "1"},
        {"--fixed-dt", "nan"}, {"--scene", "../secret"}, {"--scene", "a", "--scene-file", kExistingFile},
        {"--windowed", "--fullscreen"}, {"--script", "/no/such/script"}, {"--scene-file", "/no/such/file.json"},
        {"--content", "/no/such/folder"}, {"--data-dir", kExistingFile}, {"--wav", "/no/such/folder/out.wav"},
        {"--screenshot", BOOMYARD_SOURCE_DIR}, {"--unknown"}, {"stray"}, {"--frames"}, {"--fixed-dt", "1e-40"},
        {"--frames", "0x10"}, {"--level", "0x10"}, {"--frames", "+5"}, {"--frames", "99999999999"},
        {"--quality", "1.5"}, {"--data-dir", kExistingFile + "/saves"}, {"--benchmark", "nan"}, {"--benchmark", "0.01"},
    };
    for (const auto& args : bad) {
        Parsed p = parse(args);
        ASSERT_TRUE(std::holds_alternative<int>(p.result)) << args[0];
        EXPECT_EQ(std::get<int>(p.result), engine::kExitBadInput) << args[0];
        EXPECT_EQ(p.err.rfind("boomyard: ", 0), 0u) << p.err;
        // One newline in total: the refusal must not be followed by usage text or a second error.
        EXPECT_EQ(std::count(p.err.begin(), p.err.end(), '\n'), 1) << p.err;
    }
}

TEST(Options, RefusalsSayWhatIsAccepted) {
    // Pairs arguments with a fragment of the message they must produce; the wording around the
    // fragment may change freely.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--quality", "1.5"}, "must be 0, 1 or 2"},
        {{"--quality", "3"}, "must be 0, 1 or 2"},
        {{"--fixed-dt", "1e-40"}, "at least 0.0001"},
        {{"--frames", "0x10"}, "expected a whole number"},
        {{"--data-dir", kExistingFile + "/saves"}, "is not a folder"},
    };
    for (const auto& [args, says] : cases) {
        Parsed p = parse(args);
        EXPECT_NE(p.err.find(says), std::string::npos) << args[0] << " " << args[1] << ": " << p.err;
    }
}

} // namespace
