/*
 * Checks how shadow casters are split between a still layer, which is kept from frame to frame,
 * and a moving one drawn over it. A Yard plays the renderer: each frame it notes the scene's mesh
 * renderers and learns whether the still layer has to be drawn again. The tests follow one caster
 * out of the still layer and back, then try changes one at a time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "RenderTestScene.h"
#include "engine/core/Node.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShadowCasters.h"

namespace {

using engine::MeshRenderer;
using engine::ShadowCasters;

/// A yard of three boxes and the renderer's walk over it, as the window draws its shadow map.
struct Yard : render_test::RenderScene {
    // Taken once when the yard is built; after a case destroys b's object, b must not be used
    // again.
    MeshRenderer& a = add<MeshRenderer>("a");
    MeshRenderer& b = add<MeshRenderer>("b");
    MeshRenderer& c = add<MeshRenderer>("c");
    ShadowCasters casters;

    /// One frame's walk: true when the still layer is drawn again.
    bool frame(bool map_moved = false) {
        h.step();
        // The order matters: begin opens the walk, each renderer is noted, and finish gives the
        // verdict. Renderers that cast nothing are noted too, with the last argument false.
        casters.begin();
        for (MeshRenderer* r : scene().components_of<MeshRenderer>())
            casters.note(*r, r->node().world_matrix(), 1.0f, r->enabled() && r->castShadows);
        return casters.finish(map_moved);
    }
    /// Casters of this frame drawn over the still layer.
    int moving() const {
        int n = 0;
        for (const auto& k : casters.casters()) n += k.layer == ShadowCasters::Layer::Moving;
        return n;
    }
};

TEST(ShadowCasters, StillCastersAreDrawnOnceAndAMoverRejoinsThemAfterStandingStill) {
    Yard y;
    EXPECT_TRUE(y.frame()) << "the first frame draws the still layer";
    EXPECT_EQ(y.casters.casters().size(), 3u);
    EXPECT_FALSE(y.casters.any_moving());
    EXPECT_FALSE(y.frame()) << "nothing moved";

    // The still layer holds a's old place, so this move costs one redraw; from then on a is drawn
    // as a mover.
    y.a.node().set_position({1, 0, 0});
    EXPECT_TRUE(y.frame()) << "a caster of the still layer moved";
    EXPECT_EQ(y.moving(), 1);
    for (int i = 0; i < 10; ++i) {
        y.a.node().translate({0.1f, 0, 0}, true);
        EXPECT_FALSE(y.frame()) << "it keeps moving, drawn over the still layer";
        EXPECT_EQ(y.moving(), 1);
    }
    // Runs one frame fewer than kStillFrames, so the frame after the loop is the one that takes a
    // back.
    for (std::uint64_t i = 1; i < ShadowCasters::kStillFrames; ++i) ASSERT_FALSE(y.frame()) << "not still long enough yet";
    EXPECT_TRUE(y.frame()) << "it has stood still: it joins the still layer";
    EXPECT_FALSE(y.casters.any_moving());
    EXPECT_FALSE(y.frame());
}

TEST(ShadowCasters, TheStillLayerIsDrawnAgainWhenWhatItHoldsChanges) {
    struct Case {
        const char* what;
        std::function<void(Yard&)> change;
        bool redraw;
        std::size_t casting; ///< casters of the frame after the change
        int moving;          ///< of those, drawn over the still layer
    };
    // A shift of 0.05 counts as a move and 0.001 does not. The last case runs two frames itself,
    // so the redraw caused by switching b's shadow off is over before b moves.
    const Case cases[] = {
        {"the map stepped", [](Yard&) {}, true, 3, 0},
        {"a caster moved", [](Yard& y) { y.b.node().set_position({0, 0.05f, 0}); }, true, 3, 1},
        {"a caster settled by a millimetre", [](Yard& y) { y.b.node().set_position({0, 0.001f, 0}); }, false, 3, 0},
        {"a caster switched off", [](Yard& y) { y.b.set_enabled(false); }, true, 2, 0},
        {"a caster stopped casting", [](Yard& y) { y.b.castShadows = false; }, true, 2, 0},
        {"a caster draws another shape", [](Yard& y) { y.b.mesh = engine::MeshShape::Sphere; }, true, 3, 0},
        {"a caster went", [](Yard& y) { y.scene().destroy(y.b.object()); }, true, 2, 0},
        {"a caster came", [](Yard& y) { y.add<MeshRenderer>("d"); }, true, 4, 0},
        {"a renderer that casts nothing moved", [](Yard& y) { y.b.castShadows = false, y.frame(), y.frame(), y.b.node().set_position({0, 2, 0}); }, false, 2, 0},
    };
    for (const Case& c : cases) {
        Yard y;
        // The first frame draws the still layer and the second is quiet, so a redraw after the
        // change comes from the change.
        y.frame();
        y.frame();
        c.change(y);
        // The string_view makes this compare the text; two plain char pointers would compare
        // addresses.
        EXPECT_EQ(y.frame(c.what == std::string_view("the map stepped")), c.redraw) << c.what;
        EXPECT_EQ(y.casters.casters().size(), c.casting) << c.what;
        EXPECT_EQ(y.moving(), c.moving) << c.what;
        EXPECT_EQ(y.casters.any_moving(), c.moving > 0) << c.what;
        // A change may cost one redraw at most, even when it leaves a caster in the moving layer.
        EXPECT_FALSE(y.frame()) << c.what << ", then nothing more";
    }
}

} // namespace
