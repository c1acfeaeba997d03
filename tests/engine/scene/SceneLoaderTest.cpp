// Scene files that load: hierarchy and transforms, field values, references, prefabs with
// overrides, and the load order (no hook runs before every field of the scene is read).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "engine/core/Scene.h"
#include "engine/scene/SceneSettings.h"
#include "SceneTestSupport.h"

namespace scene_test {
namespace {

// Rounds each component to three decimals so that world positions can be compared with ==.
// Rotations and scales leave small float errors: 2.9999998 becomes 2999.9998, rounds to 3000 and
// comes back as 3.
vec3 round3(vec3 v) { return glm::round(v * 1000.0f) / 1000.0f; }

// One scene exercises every kind of value: text, vectors, flags, a key name, an array of vectors,
// and both object and component references. ASSERT on the load stops the test early, since at()
// throws when an object is not there.
TEST(SceneLoader, BuildsObjectsChildrenTransformsAndFieldValues) {
    SceneHarness h;
    ASSERT_EQ(h.load(R"({"name": "t", "objects": [
        {"name": "Base", "tag": "Player", "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
         "children": [{"name": "Arm", "position": [0, 0, 1], "active": false,
                       "children": [{"name": "Tip", "components": [{"type": "Lamp", "on": true, "colour": [1, 0, 0]}]}]}],
         "components": [{"type": "Spinner", "speed": 2.5, "key": "LeftShift", "points": [[1, 2, 3], [4, 5, 6]],
                         "lamp": "@Base/Arm/Tip", "target": "@Base/Arm"},
                        {"type": "Lamp", "enabled": false}]}]})"),
              "");
    SceneObject& base = h.at("Base");
    EXPECT_EQ(base.tag(), "Player");
    // Arm sits 1 forward of Base, which is turned right by 90 degrees and scaled by 2: world +x by 2.
    EXPECT_EQ(round3(h.at("Base/Arm").node().position()), vec3(3, 0, 0));
    EXPECT_FALSE(h.at("Base/Arm").active_self());
    // Tip is not switched off itself; the inactive Arm above it hides it from find(). at() still
    // reaches it because it uses find_any().
    EXPECT_EQ(h.scene().find("Base/Arm/Tip"), nullptr) << "inactive objects are not found by path";
    auto* spin = base.get_component<Spinner>();
    ASSERT_NE(spin, nullptr);
    EXPECT_FLOAT_EQ(spin->speed, 2.5f);
    EXPECT_EQ(spin->key, KeyCode::LeftShift);
    EXPECT_EQ(spin->points, (std::vector<vec3>{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_EQ(spin->target.get(), &h.at("Base/Arm")) << "references find inactive objects";
    EXPECT_EQ(spin->lamp.get(), h.at("Base/Arm/Tip").get_component<Lamp>());
    EXPECT_TRUE(spin->lamp->on);
    // The file gives three numbers for the colour, and the fourth component is filled in as 1.
    EXPECT_EQ(spin->lamp->colour, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(base.get_component<Lamp>()->enabled());
}

// Covers a forward reference: First names an object and a component that the file only describes
// after it.
TEST(SceneLoader, ReferencesResolveToObjectsWrittenLaterAndHooksSeeEveryValue) {
    SceneHarness h;
    Needs::creates = 0;
    // Needs comes first but refers to Later's lamp, whose "on" is read after Needs was created.
    ASSERT_EQ(h.load(R"({"objects": [
        {"name": "First", "components": [{"type": "Needs", "hook": "@Later", "lamp": "@Later:Lamp"}]},
        {"name": "Later", "components": [{"type": "Lamp", "on": true}]}]})"),
              "");
    auto* needs = h.at("First").get_component<Needs>();
    EXPECT_EQ(needs->hook.get(), &h.at("Later"));
    // on_create stored "lamp && lamp->on", so this is true only if the reference was already
    // resolved and Lamp's field already read when the hook ran.
    EXPECT_TRUE(needs->lamp_on_at_create) << "on_create runs only after every field of the scene is set";
}

// Loading is all or nothing: one bad object discards the whole new scene, including objects that
// were complete.
TEST(SceneLoader, AFailedLoadRunsNoHookAndLeavesTheCurrentSceneAlone) {
    SceneHarness h;
    ASSERT_EQ(h.load(R"({"objects": [{"name": "Old"}]})"), "");
    // The counter is static and shared by all tests in the process, so it is cleared just before
    // the load being measured.
    Needs::creates = 0;
    // A is valid and comes first; only B lacks its required hook. A loader that ran hooks object
    // by object would already have created A's Needs and left the counter at 1.
    EXPECT_NE(h.load(R"({"objects": [{"name": "A", "components": [{"type": "Needs", "hook": "@A"}]},
                                      {"name": "B", "components": [{"type": "Needs"}]}]})"),
              "");
    EXPECT_EQ(Needs::creates, 0);
    // load() replaces the current scene only when it gets a new one, so Old is still there after
    // the failure.
    EXPECT_NE(h.scene().find("Old"), nullptr);
}

// Places the same prefab twice, once nearly as it is and once heavily changed, so that every
// difference can be traced to South's entries and any leak between the two shows up in North.
TEST(SceneLoader, PrefabPlacementsWithOverridesAndRelativeReferences) {
    SceneHarness h;
    ASSERT_EQ(h.load(R"({"objects": [
        {"name": "Sun"},
        {"prefab": "lamp_post", "name": "North", "position": [0, 0, 20]},
        {"prefab": "lamp_post", "name": "South", "tag": "Spare",
         "components": [{"type": "Lamp"}],
         "children": [{"name": "Sign"}],
         "overrides": {"Head": {"active": false, "position": [0, 5, 0], "components": {"Lamp": {"on": true}}},
                       ".": {"components": {"Spinner": {"speed": 9, "target": "@North"}}}}}]})"),
              "");
    SceneObject& north = h.at("North");
    SceneObject& south = h.at("South");
    auto* ns = north.get_component<Spinner>();
    auto* ss = south.get_component<Spinner>();
    // Each placement's relative references point inside itself; "@/Sun" from the scene top.
    EXPECT_EQ(ns->lamp.get(), h.at("North/Head").get_component<Lamp>());
    EXPECT_EQ(ss->lamp.get(), h.at("South/Head").get_component<Lamp>());
    EXPECT_EQ(ns->self.get(), &north);
    EXPECT_EQ(ns->target.get(), &h.at("Sun"));
    // North writes no tag and keeps the prefab's, while South's own "tag" replaces it.
    EXPECT_EQ(north.tag(), "Post");
    // The placement's z of 20 combines with the Head's height of 3 inside the prefab.
    EXPECT_EQ(round3(h.at("North/Head").node().position()), vec3(0, 3, 20));
    // Overrides of South only; the placement's own references read from the scene top.
    EXPECT_FLOAT_EQ(ns->speed, 2.0f);
    // The key "." in "overrides" stands for the placed object itself, so speed 9 lands on South's
    // root Spinner while North keeps the prefab's 2.
    EXPECT_FLOAT_EQ(ss->speed, 9.0f);
    EXPECT_EQ(ss->target.get(), &north);
    EXPECT_EQ(south.tag(), "Spare");
    EXPECT_FALSE(h.at("South/Head").active_self());
    // The override sets the position relative to the parent, so it is read back locally and needs
    // no rounding.
    EXPECT_EQ(h.at("South/Head").node().local_position(), vec3(0, 5, 0));
    EXPECT_TRUE(ss->lamp->on);
    EXPECT_FALSE(ns->lamp->on);
    EXPECT_NE(south.get_component<Lamp>(), nullptr) << "a placement may add components";
    EXPECT_NE(south.node().child("Sign"), nullptr) << "and children";
}

// An override path is relative to the placed prefab and may cross into one nested in it:
// "Right/Head" starts at Street and ends inside the inner placement.
TEST(SceneLoader, PrefabsInsidePrefabs) {
    SceneHarness h;
    ASSERT_EQ(h.load(R"({"objects": [{"name": "Sun"}, {"prefab": "street",
        "overrides": {"Right/Head": {"components": {"Lamp": {"on": true}}}}}]})"),
              "");
    auto* right = h.at("Street/Right").get_component<Spinner>();
    EXPECT_EQ(right->lamp.get(), h.at("Street/Right/Head").get_component<Lamp>());
    EXPECT_TRUE(right->lamp->on);
    // Left keeps its value although both sides have the same structure, so the override changed
    // one placement and not data they share.
    EXPECT_FALSE(h.at("Street/Left/Head").get_component<Lamp>()->on);
    EXPECT_EQ(round3(h.at("Street/Right/Head").node().position()), vec3(10, 3, 0));
}

TEST(SceneLoader, ScenesByNameThroughTheEngineKeepTheirSettings) {
    SceneHarness h;
    ASSERT_TRUE(h.engine().load_scene_now("yard")) << h.engine().last_load_error();
    EXPECT_EQ(h.scene().name(), "yard");
    EXPECT_EQ(h.at("Cube").get_component<Spinner>()->speed, 4.0f);
    auto* settings = h.scene().service<SceneSettings>();
    ASSERT_NE(settings, nullptr);
    // Settings written in the scene file are kept with the scene as a service, where game code can
    // look them up by key.
    EXPECT_EQ(settings->values().at("sky"), "day");
    // This path leads back into the scenes folder, to a file that exists, so the refusal can only
    // come from the check on the name.
    EXPECT_FALSE(h.engine().load_scene_now("../scenes/yard"));
    EXPECT_NE(h.engine().last_load_error().find("may only use letters"), std::string::npos);
}

// Files read once are kept parsed for the next load, but an edited file is read again, whether
// its size changed or only its time.
TEST(SceneLoader, AReloadReadsAnEditedSceneOrPrefabAgain) {
    SceneHarness h;
    const std::filesystem::path content = h.temp_dir() / "content";
    std::filesystem::create_directories(content / "scenes");
    std::filesystem::create_directories(content / "prefabs");
    // Replaces the fixture folder with a temporary one, because this test rewrites its content
    // files.
    h.engine().set_scene_factory(content_scene_factory(ContentDir(content)));
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next load looks at the file.
    auto write = [](const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; };
    // The values "false" and "true" differ in length, which makes the second version of the prefab
    // one byte shorter.
    auto lamp = [](const char* on) { return std::string(R"({"name": "Lamp", "components": [{"type": "Lamp", "on": )") + on + "}]}"; };
    // Speeds of one digit keep the file size the same, as 4 and 7 do below; a two-digit speed
    // would make this a test of size instead of time.
    auto yard = [](int speed) {
        return R"({"objects": [{"prefab": "lamp"}, {"name": "Cube", "components": [{"type": "Spinner", "speed": )" +
               std::to_string(speed) + "}]}]}";
    };
    write(content / "prefabs/lamp.json", lamp("false"));
    write(content / "scenes/yard.json", yard(4));
    ASSERT_TRUE(h.engine().load_scene_now("yard")) << h.engine().last_load_error();
    EXPECT_FALSE(h.at("Lamp").get_component<Lamp>()->on);

    write(content / "prefabs/lamp.json", lamp("true")); // shorter
    write(content / "scenes/yard.json", yard(7));       // as long, written a second later
    // Both writes can fall within one tick of the file clock, so the time is moved forward by
    // hand. This has to follow the write, which would otherwise set the time again.
    const auto later = std::filesystem::last_write_time(content / "scenes/yard.json") + std::chrono::seconds(1);
    std::filesystem::last_write_time(content / "scenes/yard.json", later);
    ASSERT_TRUE(h.engine().load_scene_now("yard")) << h.engine().last_load_error();
    EXPECT_TRUE(h.at("Lamp").get_component<Lamp>()->on);
    EXPECT_EQ(h.at("Cube").get_component<Spinner>()->speed, 7.0f);

    // The scene that loaded a moment ago must not hide the damage: the broken file has to be read
    // and reported instead of served from the kept copy.
    write(content / "scenes/yard.json", "{\"objects\": [");
    EXPECT_FALSE(h.engine().load_scene_now("yard"));
    EXPECT_NE(h.engine().last_load_error().find("not valid JSON"), std::string::npos) << h.engine().last_load_error();
}

// Letters, digits, '_' and '-' are accepted, with '/' only between non-empty parts. That rules out
// "a//b", "a/" and a leading slash, and since a dot is not allowed either, no name can climb out
// with ".." or bring its own extension.
TEST(ContentNames, OnlyPlainNamesBecomePaths) {
    for (const char* good : {"yard", "crane_truck", "trucks/crane-2"}) EXPECT_TRUE(is_content_name(good)) << good;
    for (const char* bad : {"", "..", "../x", "a/../b", "/etc/passwd", "a//b", "a/", "a.json", "a b", "a\\b"})
        EXPECT_FALSE(is_content_name(bad)) << bad;
}

} // namespace
} // namespace scene_test
