/*
 * Loads small JSON scenes to check three components that act without player input: one hides its
 * object depending on the scene's name, one spins a node, and one scrolls an image's texture. Each
 * test builds its own Scenery, steps frames of a sixtieth of a second, and reads the result off
 * the named objects.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace {

struct Scenery {
    testing_support::Harness h;
    Scenery() { h.register_game(); }
    engine::SceneObject& find(const char* path) { return *h.scene().find_any(path); }
};

TEST(MenuCamera, StepsAsideOnlyInScenesNamedGarage) {
    // "MyGarage2" shows that the word may stand anywhere in the name, "garage" that case matters.
    struct Case { const char* scene; bool camera_stays; } cases[] = {
        {"Garage", false}, {"MyGarage2", false}, {"garage", true}, {"giris", true}};
    for (const Case& c : cases) {
        Scenery s;
        ASSERT_TRUE(s.h.load_text(std::string(R"({"name": ")") + c.scene +
                                  R"(", "objects": [{"name": "Cam", "components": [{"type": "MenuCamera"}]}]})"))
            << s.h.load_error();
        s.h.step();
        EXPECT_EQ(s.find("Cam").active_self(), c.camera_stays) << c.scene;
    }
}

TEST(Rotator, TurnsAboutItsOwnAxisAtDirTimesSpeed) {
    Scenery s;
    ASSERT_TRUE(s.h.load_text(R"({"name": "m", "objects": [
        {"name": "Spin", "rotation": [0, 0, 90], "components": [{"type": "Rotator", "dir": [0, 1, 0]}]},
        {"name": "Slow", "components": [{"type": "Rotator", "dir": [0, 1, 0], "speed": 10}]}]})"))
        << s.h.load_error();
    s.h.step(); // start
    const engine::quat before = s.find("Spin").node().local_rotation();
    s.h.step(30); // half a second
    // Multiplying by the inverse of the old rotation on the left leaves the turn in the node's own
    // frame; the other order would give the world axis.
    const engine::quat turned = glm::inverse(before) * s.find("Spin").node().local_rotation();
    // 50 degrees about the node's own up axis (which the 90 degree roll has laid sideways).
    EXPECT_NEAR(glm::degrees(glm::angle(turned)), 50.0f, 0.05f);
    const engine::vec3 axis = glm::axis(turned);
    EXPECT_NEAR(axis.y, 1.0f, 1e-3f) << "local axis, not the world's";
    // The starting frame turns it too: 31 frames at 10 degrees a second make 5.1667 degrees.
    EXPECT_NEAR(s.find("Slow").node().local_euler().y, 5.0f + 1.0f / 6.0f, 0.05f);
}

TEST(Parallax, ScrollsByTheGameClockSoLateStartersStayInStep) {
    Scenery s;
    ASSERT_TRUE(s.h.load_text(R"({"name": "m", "objects": [
        {"name": "A", "components": [{"type": "Image", "texture": "stripes"}, {"type": "Parallax", "start": 0.25}]},
        {"name": "B", "active": false,
         "components": [{"type": "Image", "texture": "stripes"}, {"type": "Parallax", "start": 0.25}]}]})"))
        << s.h.load_error();
    s.h.step(60);
    // B wakes about a second after A. An offset counted from its own start would lag by about 0.5,
    // while one taken from the game clock matches A exactly.
    s.find("B").set_active(true);
    s.h.step(600); // ten more seconds: the offset keeps growing, unwrapped
    auto offset = [&](const char* n) { return s.find(n).get_component<engine::Image>()->textureOffset; };
    const float expected = 0.25f + static_cast<float>(s.h.engine().time().now) * 0.5f;
    EXPECT_NEAR(offset("A").x, expected, 1e-4f);
    EXPECT_GT(offset("A").x, 5.0f);
    EXPECT_EQ(offset("A"), offset("B"));
    EXPECT_EQ(offset("A").y, 0.0f);
}

} // namespace
