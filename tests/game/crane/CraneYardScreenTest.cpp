// The crane yard's screen at three window shapes (16:9, 16:10, 4:3): no two pieces of UI overlap,
// each lies inside the window, and the vehicle the player controls is in view, clear of them all.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Harness.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/CanvasBounds.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiCanvas.h"

namespace {

using engine::CanvasBox;
using engine::vec2;

struct Piece {
    std::string name;
    CanvasBox box; ///< window pixels, y up from the bottom-left
};

struct Screen {
    testing_support::Harness h;
    Screen() {
        h.register_game();
        EXPECT_TRUE(h.load("crane_yard")) << h.load_error();
        h.step();
    }
    engine::SceneObject& object(const std::string& path) { return h.object(path); }
    /// A click on the switchboard, then a second for the engine to start.
    void click(const std::string& path) {
        h.click(path);
        h.step(59);
    }
    /// Each piece of UI shown now: the panels whole, the switchboard's buttons and icons and the
    /// driving controls one by one (the switchboard's backdrop lies under its own buttons).
    std::vector<Piece> pieces(glm::ivec2 window) {
        std::vector<std::string> paths = {"UI/CranePanel", "UI/CraneControls", "UI/StepHint", "Switchboard/Trailer2Frame",
                                          "Switchboard/CouplingHint"};
        for (const engine::Node* c : object("UI/DrivingControls").node().children()) paths.push_back("UI/DrivingControls/" + c->object().name());
        for (const engine::Node* c : object("Switchboard").node().children())
            if (c->object().name() != "Trailer2Frame" && c->object().name() != "CouplingHint" && c->object().name() != "Backdrop")
                paths.push_back("Switchboard/" + c->object().name());
        std::vector<Piece> out;
        engine::CanvasView view = engine::CanvasView::fit(window);
        for (const std::string& path : paths)
            if (auto box = engine::canvas_bounds(object(path))) out.push_back({path, to_window(*box, view, window)});
        return out;
    }
    static CanvasBox to_window(const CanvasBox& b, const engine::CanvasView& view, glm::ivec2 window) {
        vec2 lo = view.to_window(b.min), hi = view.to_window(b.max); // y down
        return {{lo.x, window.y - lo.y}, {hi.x, window.y - hi.y}};
    }
    /// Where the vehicle's parts sit in the outside camera's picture, window pixels, y up.
    CanvasBox vehicle(const std::string& root, glm::ivec2 window) {
        const auto* camera = object("OutsideCamera").get_component<engine::Camera>();
        engine::mat4 clip = camera->projection_matrix(float(window.x) / window.y) * camera->view_matrix();
        const engine::Node& vehicle = object(root).node();
        std::optional<CanvasBox> box;
        for (const engine::MeshRenderer* mesh : h.scene().components_of<engine::MeshRenderer>()) {
            if (!mesh->active_and_enabled() || !under(mesh->node(), vehicle)) continue;
            engine::vec4 p = clip * engine::vec4(mesh->node().position(), 1.0f);
            vec2 px = (vec2(p) / p.w * 0.5f + 0.5f) * vec2(window);
            if (!box) box = CanvasBox{px, px};
            box->add(px);
        }
        EXPECT_TRUE(box) << root;
        return box.value_or(CanvasBox{});
    }
    static bool under(const engine::Node& n, const engine::Node& root) {
        for (const engine::Node* p = &n; p; p = p->parent())
            if (p == &root) return true;
        return false;
    }
};

void expect_laid_out(Screen& s, const char* vehicle, const char* state) {
    for (glm::ivec2 window : {glm::ivec2(1280, 720), glm::ivec2(1440, 900), glm::ivec2(1024, 768)}) {
        std::string at = std::string(state) + " at " + std::to_string(window.x) + "x" + std::to_string(window.y) + ": ";
        std::vector<Piece> pieces = s.pieces(window);
        CanvasBox car = s.vehicle(vehicle, window);
        CanvasBox frame{{0, 0}, vec2(window)};
        EXPECT_TRUE(frame.overlaps(car) && car.min.x >= 0 && car.max.x <= window.x && car.min.y >= 0 && car.max.y <= window.y)
            << at << vehicle << " out of the picture";
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const CanvasBox& b = pieces[i].box;
            EXPECT_TRUE(b.min.x >= -0.5f && b.min.y >= -0.5f && b.max.x <= window.x + 0.5f && b.max.y <= window.y + 0.5f)
                << at << pieces[i].name << " leaves the window";
            EXPECT_FALSE(b.overlaps(car)) << at << pieces[i].name << " covers the " << vehicle;
            for (std::size_t j = i + 1; j < pieces.size(); ++j)
                EXPECT_FALSE(b.overlaps(pieces[j].box)) << at << pieces[i].name << " overlaps " << pieces[j].name;
        }
    }
}

TEST(CraneYardScreen, NothingOverlapsAndTheCarrierIsInViewAtCraneWork) {
    Screen s;
    s.click("Switchboard/CarrierEngine");
    s.h.tap(engine::KeyCode::K);
    s.h.step(30);
    expect_laid_out(s, "Carrier", "crane work");
}

TEST(CraneYardScreen, NothingOverlapsAndTheTruckIsInViewWhileItRuns) {
    Screen s;
    s.click("Switchboard/TruckEngine");
    expect_laid_out(s, "Truck", "truck running");
}

// The hint line follows the player through the crane's steps, one at a time.
TEST(CraneYardScreen, TheHintLineNamesTheNextStep) {
    Screen s;
    auto hint = [&] { return s.object("UI/StepHint").get_component<engine::Text>()->text; };
    auto hold = [&](const std::string& button, int frames) {
        s.h.pointer_down("UI/CraneControls/" + button);
        s.h.step(frames);
        s.h.pointer_up("UI/CraneControls/" + button);
        s.h.step();
    };
    EXPECT_EQ(hint(), "Press CARRIER to start the crane carrier, or TRUCK to drive the truck");
    s.click("Switchboard/TruckEngine");
    EXPECT_EQ(hint(), "Drive with W A S D; back up to the trailer and press J to couple");
    s.click("Switchboard/TruckEngine");
    s.click("Switchboard/CarrierEngine");
    EXPECT_EQ(hint(), "Drive to the site, then press K or CRANE ON for crane work");
    s.h.tap(engine::KeyCode::K);
    s.h.step();
    EXPECT_EQ(hint(), "Set the outriggers: hold BEAMS OUT, then LEGS DOWN");
    hold("BeamsOut", 240);
    hold("LegsDown", 300);
    EXPECT_EQ(hint(), "Release the hook with G or RELEASE");
    hold("SlewRight", 60);
    EXPECT_EQ(hint(), "Lower, retract and slew the boom back over the hook to release it");
    hold("SlewLeft", 60);
    s.h.tap(engine::KeyCode::G);
    s.h.step();
    EXPECT_EQ(hint(), "Slew Z/X, boom I/M, telescope Shift+U/N, rope Ctrl+U/N; G stows at 0 0 0");
}

} // namespace

