// Destroys and scene loads asked for during a frame take effect after that frame.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/runtime/Engine.h"

namespace core_test {
namespace {

using namespace engine;

TEST(Deferred, ADestroyedObjectExistsUntilTheEndOfTheFrame) {
    Events ev; // outlives the harness, whose scene still records while it dies
    testing_support::Harness h;
    Scene& s = new_scene(h);
    SceneObject& doomed = s.create_object("Doomed");
    s.create_object("Child", &doomed.node()).add_component<Recorder>(ev, "child");
    Weak<SceneObject> weak(doomed);
    auto& killer = s.create_object("Killer").add_component<Recorder>(ev, "killer");
    killer.on_update = [&](Recorder& r) {
        r.on_update = [&](Recorder&) { ev.push_back(s.find_any("Doomed") ? "still there" : "gone"); };
        s.destroy(doomed);
    };
    h.step();
    EXPECT_EQ(weak.get(), nullptr) << "gone once the frame ended";
    EXPECT_EQ(s.find_any("Doomed/Child"), nullptr) << "children go with it";
    Events frame = take(ev);
    // The child ran its update before the destroy came, and died after the frame's last phase.
    EXPECT_EQ(std::vector<std::string>(frame.end() - 3, frame.end()), (Events{"killer.late", "child.disable", "child.destroy"}));
    h.step();
    EXPECT_EQ(take(ev), (Events{"killer.fixed", "killer.update", "gone", "killer.late"}));
}

// Removals leave the rest in creation order: destroying every other object in one frame keeps
// the survivors' update order and their finding by path, and objects made afterwards run last.
TEST(Deferred, DestroyingManyKeepsTheOthersInCreationOrder) {
    Events ev;
    testing_support::Harness h;
    Scene& s = new_scene(h);
    std::vector<SceneObject*> objects;
    for (int i = 0; i < 6; ++i) {
        objects.push_back(&s.create_object("o" + std::to_string(i)));
        objects.back()->add_component<Recorder>(ev, std::to_string(i));
    }
    h.step();
    for (int i = 0; i < 6; i += 2) s.destroy(*objects[i]);
    h.step();
    s.create_object("late").add_component<Recorder>(ev, "late");
    take(ev);
    h.step();
    Events updates;
    for (const std::string& e : take(ev))
        if (e.ends_with(".update")) updates.push_back(e);
    EXPECT_EQ(updates, (Events{"1.update", "3.update", "5.update", "late.update"}));
    EXPECT_EQ(s.find_any("o2"), nullptr);
    EXPECT_EQ(s.find_any("o3"), objects[3]);
    EXPECT_EQ(s.objects().size(), 4u);
}

TEST(Deferred, ASceneLoadTakesEffectAtTheStartOfTheNextFrame) {
    Events ev; // outlives the harness, whose scene still records while it dies
    testing_support::Harness h;
    h.engine().set_scene_factory([&](Engine& e, const std::string& name, std::string&) {
        auto scene = std::make_unique<Scene>(e, name);
        scene->create_object("In" + name).add_component<Recorder>(ev, name);
        return scene;
    });
    ASSERT_TRUE(h.engine().load_scene_now("first"));
    h.scene().find("Infirst")->get_component<Recorder>()->on_update = [&](Recorder& r) { r.engine().load_scene("second"); };
    h.step();
    EXPECT_EQ(h.scene().name(), "first") << "the frame that asked finishes in its own scene";
    EXPECT_EQ(take(ev), (Events{"first.create", "first.enable", "first.start", "first.update", "first.late"}));
    h.step();
    EXPECT_EQ(h.scene().name(), "second");
    // The new scene's physics time starts afresh: no step is due in its first frame.
    EXPECT_EQ(take(ev), (Events{"first.disable", "first.destroy", "second.create", "second.enable", "second.start",
                                "second.update", "second.late"}));
}

TEST(Deferred, ASceneThatCannotLoadLeavesTheCurrentOneRunning) {
    Events ev;
    testing_support::Harness h;
    h.engine().set_scene_factory([&](Engine& e, const std::string& name, std::string& error) -> std::unique_ptr<Scene> {
        if (name == "broken") {
            error = "broken.json: objects[0]: no good";
            return nullptr;
        }
        auto scene = std::make_unique<Scene>(e, name);
        scene->create_object("In" + name).add_component<Recorder>(ev, name);
        return scene;
    });
    ASSERT_TRUE(h.engine().load_scene_now("first"));
    h.step();
    take(ev);
    h.engine().load_scene("broken");
    h.step();
    EXPECT_EQ(h.scene().name(), "first");
    EXPECT_EQ(take(ev), (Events{"first.fixed", "first.update", "first.late"})) << "the old scene runs on, untouched";
    EXPECT_EQ(h.engine().last_load_error(), "broken.json: objects[0]: no good");
}

} // namespace
} // namespace core_test
