#pragma once
// Drives the yard demo scene: turns the spinner, toggles the spot light (and the glow of its
// lamp), switches the sky, and raises the engine sound's pitch while the throttle button is
// held, letting it fall back when released.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Registry.h"

namespace kits::demo {

class YardDemo : public engine::Component {
public:
    engine::Weak<engine::Node> spinner;              ///< the object that turns about its y axis
    float spinSpeed = 45.0f;                         ///< its turn rate, degrees per second
    engine::Weak<engine::Light> spotLight;           ///< the light the lamp button toggles
    engine::Weak<engine::MeshRenderer> spotLamp;     ///< its lamp, glowing while the light is on
    engine::Weak<engine::AudioSource> engineSound;   ///< the looping engine sound
    float idlePitch = 0.8f;                          ///< pitch at rest
    float topPitch = 2.0f;                           ///< pitch with the throttle held long enough
    float pitchRise = 1.2f;                          ///< pitch change per second towards the target

    static void describe(engine::TypeBuilder<YardDemo>& t);

    void update() override;

    void throttle_down() { throttle_ = true; }   ///< throttle button pressed
    void throttle_up() { throttle_ = false; }    ///< throttle button let go
    void toggle_spot_light();
    void sky_clear();
    void sky_sunset();
    void sky_overcast();

private:
    void set_sky(engine::SkyLook look);
    bool throttle_ = false;
};

} // namespace kits::demo
