// The player's key bindings over a scene's: a rebound key field takes the stored key as the scene
// comes in, the others keep the scene file's; a stored name that is no key, or a controls file
// that cannot be read, changes nothing and loses nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "common/Harness.h"
#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/KeyRebinds.h"
#include "engine/scene/Registry.h"

namespace {

using namespace engine;

struct Bindings : Component {
    KeyCode up = KeyCode::None, down = KeyCode::None;
    static void describe(TypeBuilder<Bindings>& t) {
        t.field("up", &Bindings::up);
        t.field("down", &Bindings::down);
    }
};

constexpr const char* kScene = R"({"objects": [{"name": "Keys", "components": [{"type": "Bindings", "up": "I", "down": "M"}]}]})";

struct Rebinds : testing_support::Harness {
    Rebinds() { engine().registry().add<Bindings>("Bindings"); }
    Bindings& keys() { return *scene().find_components<Bindings>().front(); }
};

TEST(KeyRebinds, AReboundKeyReplacesTheScenesAndTheOthersStay) {
    Rebinds r;
    r.engine().controls().set_string(binding_key("Bindings", "up"), "P");
    ASSERT_TRUE(r.load_text(kScene)) << r.load_error();
    EXPECT_EQ(r.keys().up, KeyCode::P);
    EXPECT_EQ(r.keys().down, KeyCode::M);
}

TEST(KeyRebinds, AStoredNameThatIsNoKeyLeavesTheScenesKeyWithALogLine) {
    Rebinds r;
    Log::take();
    r.engine().controls().set_string("Bindings.up", "Nope");
    ASSERT_TRUE(r.load_text(kScene)) << r.load_error();
    EXPECT_EQ(r.keys().up, KeyCode::I);
    auto lines = Log::take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Bindings.up"), std::string::npos) << lines[0];
}

TEST(KeyRebinds, AControlsFileThatCannotBeReadIsMovedAsideAndTheDefaultsStay) {
    Rebinds r;
    const auto file = r.temp_dir() / "controls.json";
    std::ofstream(file) << "{ not json";
    r.engine().set_controls(std::make_unique<Prefs>(Prefs::open_file(file)));
    EXPECT_TRUE(r.engine().controls().entries().empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    int aside = 0;
    for (const auto& e : std::filesystem::directory_iterator(r.temp_dir()))
        aside += e.path().filename().string().rfind("controls.json.bad-", 0) == 0;
    EXPECT_EQ(aside, 1);
    ASSERT_TRUE(r.load_text(kScene)) << r.load_error();
    EXPECT_EQ(r.keys().up, KeyCode::I);
}

} // namespace
