/*
 * Checks which light a scene takes as its sun and when a light counts as lit. Both answers are
 * asked for again after each change of a flag or value, so they must follow it at once.
 */
#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/render/RenderTestScene.h"

using engine::Light;
using engine::LightType;

namespace {

Light& light(render_test::RenderScene& s, const char* name, LightType type, float intensity) {
    Light& l = s.add<Light>(name);
    l.type = type;
    l.intensity = intensity;
    return l;
}

TEST(Light, TheSunIsTheBrightestLitDirectionalLight) {
    render_test::RenderScene s;
    Light& dim = light(s, "Dim", LightType::Directional, 0.5f);
    Light& bright = light(s, "Bright", LightType::Directional, 1.5f);
    // Brighter than both others, yet its type rules it out, even when no directional light is
    // left.
    light(s, "Lamp", LightType::Point, 9.0f);
    EXPECT_EQ(Light::sun(s.scene()), &bright);
    bright.set_enabled(false);
    EXPECT_EQ(Light::sun(s.scene()), &dim);
    dim.object().set_active(false);
    EXPECT_EQ(Light::sun(s.scene()), nullptr);
}

TEST(Light, LitFollowsTheEnabledFlagTheObjectAndTheIntensity) {
    render_test::RenderScene s;
    Light& head = light(s, "Headlight", LightType::Spot, 2.0f);
    EXPECT_TRUE(head.lit());
    head.set_enabled(false);
    EXPECT_FALSE(head.lit());
    head.set_enabled(true);
    head.object().set_active(false);
    EXPECT_FALSE(head.lit());
    // Switched back on first, so that the zero intensity is the only reason left for being unlit.
    head.object().set_active(true);
    head.intensity = 0.0f;
    EXPECT_FALSE(head.lit());
}

} // namespace
