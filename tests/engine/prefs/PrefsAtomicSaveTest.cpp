#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "FaultyFileOps.h"
#include "PrefsTestSupport.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;
using engine::Prefs;
using engine::PrefMap;
using prefs_test::FaultyFileOps;
using prefs_test::TempDir;

const PrefMap before = {{"Coins", 500}, {"profilename", "Ali"s}, {"Star0", 2}};
const PrefMap after = {{"Coins", 750}, {"Star0", 3}, {"Star1", 1}, {"TruckMinutes0", 1.25f}};

void assign(Prefs& store, const PrefMap& entries) {
    store.delete_all();
    for (const auto& [key, value] : entries) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) store.set_int(key, *i);
        else if (const auto* f = std::get_if<float>(&value)) store.set_float(key, *f);
        else store.set_string(key, std::get<std::string>(value));
    }
}

// Names in the data folder other than the preferences file itself (temporaries, bad files).
std::set<std::string> strays(const std::filesystem::path& folder) {
    if (!std::filesystem::exists(folder)) return {};
    auto names = prefs_test::names_in(folder);
    names.erase("prefs.json");
    return names;
}

TEST(PrefsAtomicSave, SaveFlushesTheFileBeforeTheRenameAndTheFolderAfter) {
    TempDir dir;
    const auto ops = std::make_shared<FaultyFileOps>(1000, FaultyFileOps::Mode::fail_once);
    Prefs store = Prefs::open(dir.path, ops);
    assign(store, after);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(ops->calls, (std::vector<std::string>{"make_dirs", "create_new", "write", "sync", "close", "rename",
                                                    "sync_dir"}));
}

// A save the file does not need (nothing changed since it was read or saved) writes nothing: the
// game saves at exit after saving on the way. A failed save is tried again by the next one.
TEST(PrefsAtomicSave, OnlyAChangedStoreIsWrittenAndAFailedSaveIsRetried) {
    TempDir dir;
    const auto writes = [](const FaultyFileOps& ops) { return std::count(ops.calls.begin(), ops.calls.end(), "rename"); };
    const auto ops = std::make_shared<FaultyFileOps>(1000, FaultyFileOps::Mode::fail_once);
    Prefs store = Prefs::open(dir.path, ops);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(writes(*ops), 1) << "a store with no file yet writes one";
    ASSERT_TRUE(store.save());
    EXPECT_EQ(writes(*ops), 1) << "the file holds it already";
    for (const auto& change : std::vector<std::function<void(Prefs&)>>{
             [](Prefs& p) { assign(p, before); }, [](Prefs& p) { p.delete_key("Star0"); },
             [](Prefs& p) { p.delete_all(); }}) {
        const auto written = writes(*ops);
        change(store);
        ASSERT_TRUE(store.save());
        EXPECT_EQ(writes(*ops), written + 1) << "a change is written";
    }
    store.delete_key("never-written");
    ASSERT_TRUE(store.save());
    EXPECT_EQ(writes(*ops), 4) << "deleting nothing changes nothing";

    const auto reopened = std::make_shared<FaultyFileOps>(0, FaultyFileOps::Mode::fail_once);
    Prefs again = Prefs::open(dir.path, reopened);
    EXPECT_TRUE(again.save());
    EXPECT_TRUE(reopened->calls.empty()) << "a store just read holds what its file holds";
    assign(again, after);
    engine::Log::take();
    EXPECT_FALSE(again.save()); // the first call fails
    EXPECT_TRUE(again.save());
    EXPECT_EQ(Prefs::open(dir.path).entries(), after) << "nothing of the failed save is lost";
}

// One save that breaks at call `step`, by an error or by the process dying there. Checks that
// the disk holds the previous save whole or the new one whole, and that the next open is not
// confused by what the broken save left behind. Returns false when the save never reached `step`.
bool break_save_at(int step, FaultyFileOps::Mode mode, bool first_save, bool& saw_old) {
    TempDir dir;
    const auto folder = dir.path / "data";
    const PrefMap old_state = first_save ? PrefMap{} : before;
    if (!first_save) {
        Prefs earlier = Prefs::open(folder);
        assign(earlier, before);
        EXPECT_TRUE(earlier.save());
    }
    const auto ops = std::make_shared<FaultyFileOps>(step, mode);
    Prefs store = Prefs::open(folder, ops);
    assign(store, after);
    engine::Log::take();
    const bool saved = store.save();
    const auto lines = engine::Log::take();
    if (!ops->faulted()) {
        EXPECT_TRUE(saved);
        EXPECT_EQ(Prefs::open(folder).entries(), after);
        return false;
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(lines.size(), 1u);
    if (mode == FaultyFileOps::Mode::fail_once) {
        EXPECT_TRUE(strays(folder).empty()); // the failed save cleaned up after itself
    }
    const auto reopened = prefs_test::open_logged(folder);
    EXPECT_TRUE(reopened.lines.empty()); // nothing was refused
    EXPECT_TRUE(reopened.store.entries() == old_state || reopened.store.entries() == after);
    EXPECT_TRUE(strays(folder).empty());
    saw_old = saw_old || reopened.store.entries() == old_state;
    return true;
}

TEST(PrefsAtomicSave, AFaultAtAnyStepLeavesTheOldOrTheNewStore) {
    for (const bool first_save : {true, false}) {
        for (const auto mode : {FaultyFileOps::Mode::fail_once, FaultyFileOps::Mode::die}) {
            bool saw_old = false;
            for (int step = 0;; ++step) {
                SCOPED_TRACE(std::string(first_save ? "first save" : "later save") +
                             (mode == FaultyFileOps::Mode::die ? ", dies" : ", fails") + " at call " +
                             std::to_string(step));
                if (!break_save_at(step, mode, first_save, saw_old)) break;
            }
            EXPECT_TRUE(saw_old);
        }
    }
}

} // namespace
