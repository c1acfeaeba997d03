// The pad on the panels that end a level: the first step of the D-pad lands on the top-left
// button with the highlight under it, sized to it; right moves along the row and A clicks.
#include <gtest/gtest.h>

#include "common/Harness.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

namespace {

using engine::KeyCode;

TEST(PadPanels, TheFinishAndFailPanelsWorkWithThePad) {
    struct Case { const char* prefab; const char* first; int rights; } cases[] = {
        {"finish_panel", "Continue", 2}, {"fail_panel", "Retry", 1}};
    for (const Case& c : cases) {
        testing_support::Harness h;
        h.register_game();
        ASSERT_TRUE(h.load_text(std::string(R"({"name": "level", "objects": [{"prefab": ")") + c.prefab + R"(", "name": "Panel"}]})"))
            << h.load_error();
        h.step();
        h.object("Panel").set_active(true); // as the level shows it
        h.step();
        h.tap(KeyCode::PadDown);
        h.step();
        engine::SceneObject& focus = h.object("Panel/PadFocus");
        ASSERT_TRUE(focus.active_self()) << c.prefab;
        engine::SceneObject& first = h.object(std::string("Panel/") + c.first);
        EXPECT_EQ(focus.node().position(), first.node().position()) << c.prefab;
        EXPECT_GT(focus.get_component<engine::Image>()->size.x, first.get_component<engine::Image>()->size.x) << c.prefab;
        for (int i = 0; i < c.rights; ++i) {
            h.tap(KeyCode::PadRight);
            h.step();
        }
        EXPECT_EQ(focus.node().position(), h.object("Panel/Menu").node().position()) << c.prefab;
        h.tap(KeyCode::PadA);
        h.step();
        EXPECT_EQ(h.scene().name(), "giris") << c.prefab;
    }
}

} // namespace
