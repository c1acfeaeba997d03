/*
 * Gives the preferences store files it cannot use and checks that it starts empty, says so in the
 * log and leaves the refused bytes on disk. Most tests put a prefs.json into a fresh TempDir, open
 * the folder through open_logged and then look for the file moved aside by listing the folder. Two
 * tests cover a move aside that is impossible, where the file must stay in place untouched. The
 * corpus test needs an outside folder and is skipped without it.
 */
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "FaultyFileOps.h"
#include "PrefsTestSupport.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using namespace std::string_literals;
using engine::Prefs;
using prefs_test::Opened;
using prefs_test::open_logged;
using prefs_test::TempDir;

// The truncated and trailing garbage rows are made from this text, so the damage is the only thing
// wrong with them.
const std::string valid = R"({"format": 1, "entries": {"Coins": {"int": 500}, "Ad": {"text": "Ali"}}})";

// The files in `dir` whose name starts with "prefs.json.bad-".
std::vector<std::filesystem::path> bad_files(const std::filesystem::path& dir) {
    std::vector<std::filesystem::path> found;
    for (const auto& name : prefs_test::names_in(dir))
        if (name.starts_with("prefs.json.bad-")) found.push_back(dir / name);
    return found;
}

// Checks that the refused file was kept aside, whole, with one log line saying so.
void expect_refused_and_kept(const std::filesystem::path& dir, const std::string& bytes, const Opened& opened) {
    const auto& lines = opened.lines;
    EXPECT_TRUE(opened.store.entries().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));
    const auto kept = bad_files(dir);
    // Stops before kept[0] is read when nothing was kept. A failed ASSERT returns from this helper
    // only, so the calling test goes on with its next case.
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(prefs_test::read_file(kept[0]), bytes);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find((dir / "prefs.json").string()), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(kept[0].string()), std::string::npos) << lines[0];
}

struct BadFile {
    const char* name;
    std::string bytes;
};

TEST(PrefsCorruption, BadFilesAreMovedAsideAndTheStoreStartsEmpty) {
    // The number rows sit just past a limit: 2147483648 is INT32_MAX + 1 and -2147483649 is
    // INT32_MIN - 1. 3.5e38 fits a double but is above the largest float, about 3.4e38, while
    // 1e400 does not even fit a double. In the NUL row the s suffix makes the first piece a
    // std::string, so that + joins text and the zero byte stays inside it. The rows of 100000
    // brackets would exhaust the stack of a reader that recursed once per level.
    const BadFile cases[] = {
        {"empty", ""},
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"not JSON", "Coins=500\n"},
        {"trailing garbage", valid + "x"},
        {"top level not an object", "[1, 2]"},
        {"format missing", R"({"entries": {}})"},
        {"newer format", R"({"format": 2, "entries": {}})"},
        {"entries not an object", R"({"format": 1, "entries": [1]})"},
        {"integer given as text", R"({"format": 1, "entries": {"Coins": {"int": "5"}}})"},
        {"fraction given as integer", R"({"format": 1, "entries": {"Coins": {"int": 5.5}}})"},
        {"unknown type", R"({"format": 1, "entries": {"On": {"bool": true}}})"},
        {"two types in one entry", R"({"format": 1, "entries": {"X": {"int": 1, "text": "a"}}})"},
        {"bare value", R"({"format": 1, "entries": {"Coins": 500}})"},
        {"integer above range", R"({"format": 1, "entries": {"Coins": {"int": 2147483648}}})"},
        {"integer below range", R"({"format": 1, "entries": {"Coins": {"int": -2147483649}}})"},
        {"integer of 30 digits", R"({"format": 1, "entries": {"Coins": {"int": 123456789012345678901234567890}}})"},
        {"float above range", R"({"format": 1, "entries": {"V": {"float": 3.5e38}}})"},
        {"float beyond double", R"({"format": 1, "entries": {"V": {"float": 1e400}}})"},
        {"text not UTF-8", "{\"format\": 1, \"entries\": {\"Ad\": {\"text\": \"Al\xff\"}}}"},
        {"key not UTF-8", "{\"format\": 1, \"entries\": {\"A\xc3\": {\"int\": 1}}}"},
        {"lone surrogate escape", R"({"format": 1, "entries": {"Ad": {"text": "\ud800"}}})"},
        {"NUL byte", "{\"format\": 1,"s + '\0' + " \"entries\": {}}"},
        {"100000 open brackets", std::string(100000, '[')},
        {"100000 nested arrays", std::string(100000, '[') + std::string(100000, ']')},
        {"deep inside an entry", R"({"format": 1, "entries": {"X": {"text": )" + std::string(50, '[') + "]}}}"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        TempDir dir;
        prefs_test::write_file(dir.path / "prefs.json", bad.bytes);
        expect_refused_and_kept(dir.path, bad.bytes, open_logged(dir.path));
        // The bad file is out of the way by now, so this opens a folder without prefs.json, and
        // the save writes a new one beside the kept file.
        Prefs fresh = Prefs::open(dir.path);
        fresh.set_int("Coins", 1);
        EXPECT_TRUE(fresh.save());
        EXPECT_EQ(bad_files(dir.path).size(), 1u); // the next save leaves the kept file alone
    }
}

TEST(PrefsCorruption, ADirectoryOrPipeInPlaceOfTheFileIsMovedAsideWithoutBlocking) {
    for (const bool pipe : {false, true}) {
        SCOPED_TRACE(pipe ? "pipe" : "directory");
        TempDir dir;
        const auto file = dir.path / "prefs.json";
        // Opening a pipe for reading normally waits for a writer, and none comes here, so a store
        // that opened it like a plain file would hang the test instead of failing it.
        ASSERT_EQ(pipe ? ::mkfifo(file.c_str(), 0644) : ::mkdir(file.c_str(), 0755), 0);
        const Opened opened = open_logged(dir.path);
        EXPECT_TRUE(opened.store.entries().empty());
        EXPECT_EQ(opened.lines.size(), 1u);
        EXPECT_EQ(bad_files(dir.path).size(), 1u);
    }
}

// When the bad file cannot be renamed, saving over it would lose it: the store refuses to save.
TEST(PrefsCorruption, ABadFileThatCannotBeMovedIsNeverOverwritten) {
    TempDir dir;
    prefs_test::write_file(dir.path / "prefs.json", "not JSON");
    using prefs_test::FaultyFileOps;
    engine::Log::take();
    // Fault 0 hits the first call made through the file operations, which is the move aside during
    // open. With fail_once later calls would work again, so the failing save below shows the store
    // itself refusing, not a second disk error.
    Prefs store = Prefs::open(dir.path, std::make_shared<FaultyFileOps>(0, FaultyFileOps::Mode::fail_once));
    EXPECT_EQ(engine::Log::take().size(), 1u);
    store.set_int("Coins", 5);
    EXPECT_FALSE(store.save());
    // The refused save has to report itself as well, apart from the line logged by the open.
    EXPECT_EQ(engine::Log::take().size(), 1u);
    EXPECT_EQ(prefs_test::read_file(dir.path / "prefs.json"), "not JSON");
    EXPECT_EQ(store.get_int("Coins"), 5);
}

TEST(PrefsCorruption, EachBadFileKeepsItsOwnName) {
    TempDir dir;
    for (const char* bytes : {"first", "second", "third"}) {
        prefs_test::write_file(dir.path / "prefs.json", bytes);
        // Opening is enough to move the file aside, which frees the name prefs.json for the next
        // round. The rounds follow each other so quickly that a name built from the time alone
        // could repeat.
        Prefs::open(dir.path);
    }
    // Compares contents, not names: if one kept file had replaced another, its text would be
    // absent from the set.
    std::set<std::string> kept;
    for (const auto& file : bad_files(dir.path)) kept.insert(prefs_test::read_file(file));
    EXPECT_EQ(kept, (std::set<std::string>{"first", "second", "third"}));
}

// A folder whose path leaves room for "prefs.json" but not for "prefs.json.bad-<time>": checking
// the moved-aside name fails with "name too long", as it fails without search permission. The
// store must say so and start, not search forever.
TEST(PrefsCorruption, ANameThatCannotBeCheckedEndsTheSearchWithTheReason) {
    TempDir dir;
    std::filesystem::path deep = dir.path;
    // PATH_MAX counts the closing NUL, hence the - 1. Where it is 4096, room is 4096 - 1 - 11 - 4
    // = 4080: the path of prefs.json then takes 4091 of the 4095 usable bytes, and ".bad-" alone
    // adds 5 more, one too many.
    const std::size_t room = PATH_MAX - 1 - std::string("/prefs.json").size() - 4; // a few bytes spare
    // Each pass adds a separator, the - 1, and a name of at most 200 bytes, below the usual limit
    // of 255 for one name. With 150 bytes left it adds a slash and 149 letters and lands exactly
    // on room.
    while (deep.string().size() < room)
        deep /= std::string(std::min<std::size_t>(200, room - deep.string().size() - 1), 'd');
    ASSERT_TRUE(std::filesystem::create_directories(deep));
    prefs_test::write_file(deep / "prefs.json", "not JSON");
    const Opened opened = open_logged(deep);
    EXPECT_TRUE(opened.store.entries().empty());
    ASSERT_EQ(opened.lines.size(), 1u);
    EXPECT_NE(opened.lines[0].find("cannot check whether"), std::string::npos) << opened.lines[0];
    EXPECT_NE(opened.lines[0].find("too long"), std::string::npos) << opened.lines[0];
    // With no name to move it to, the file has to stay where it was.
    EXPECT_EQ(prefs_test::read_file(deep / "prefs.json"), "not JSON");
}

// Every file of the public JSON test corpus, given as the preferences file, either loads or is
// refused with one log line and kept aside; none may crash or hang the store.
TEST(PrefsCorruption, PublicJsonCorpusLoadsOrIsRefused) {
    const char* shared = std::getenv("BOOMYARD_SHARED");
    // The fallback is relative to the working directory the tests are run from.
    const auto corpus = std::filesystem::path(shared ? shared : "../shared") / "corpus" / "json-parsing";
    if (!std::filesystem::is_directory(corpus)) GTEST_SKIP() << "no JSON corpus at " << corpus;
    for (const auto& name : prefs_test::names_in(corpus)) {
        if (!name.ends_with(".json")) continue;
        SCOPED_TRACE(name);
        TempDir dir;
        const std::string bytes = prefs_test::read_file(corpus / name);
        prefs_test::write_file(dir.path / "prefs.json", bytes);
        const Opened opened = open_logged(dir.path);
        // A log line is taken as a refusal. Without one the file counts as loaded, and reading it
        // must not have moved or changed it.
        if (!opened.lines.empty()) expect_refused_and_kept(dir.path, bytes, opened);
        else EXPECT_EQ(prefs_test::read_file(dir.path / "prefs.json"), bytes);
    }
}

} // namespace
