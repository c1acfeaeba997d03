/*
 * Animates a demo scene and answers its buttons. update() turns the spinner and eases the engine
 * sound's pitch every frame; the throttle ops only set a flag, which the next update() reads to
 * choose its target, while the light and sky ops act at once. Each handle is checked before use,
 * so an absent part is skipped.
 */
#include "kits/demo/YardDemo.h"

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"

namespace kits::demo {

void YardDemo::describe(engine::TypeBuilder<YardDemo>& t) {
    t.field("spinner", &YardDemo::spinner);
    t.field("spinSpeed", &YardDemo::spinSpeed);
    t.field("spotLight", &YardDemo::spotLight);
    t.field("spotLamp", &YardDemo::spotLamp);
    t.field("engineSound", &YardDemo::engineSound);
    t.field("idlePitch", &YardDemo::idlePitch);
    t.field("topPitch", &YardDemo::topPitch);
    t.field("pitchRise", &YardDemo::pitchRise);
    t.hidden("throttle", &YardDemo::throttle_);
    t.op("throttle_down", &YardDemo::throttle_down);
    t.op("throttle_up", &YardDemo::throttle_up);
    t.op("toggle_spot_light", &YardDemo::toggle_spot_light);
    t.op("sky_clear", &YardDemo::sky_clear);
    t.op("sky_sunset", &YardDemo::sky_sunset);
    t.op("sky_overcast", &YardDemo::sky_overcast);
}

void YardDemo::update() {
    float dt = time().delta;
    // Scaled by the frame time to keep the turn rate independent of the frame rate: 45 degrees per
    // second over 0.02 s is 0.9 degrees.
    if (auto* n = spinner.get()) n->rotate({0.0f, spinSpeed * dt, 0.0f}, true);
    if (auto* sound = engineSound.get()) {
        float target = throttle_ ? topPitch : idlePitch;
        // Starts from the sound's present pitch, so a change of throttle halfway causes no jump.
        // Going from 0.8 to 2.0 at 1.2 per second takes one second.
        sound->set_pitch(engine::move_towards(sound->pitch, target, pitchRise * dt));
    }
}

void YardDemo::toggle_spot_light() {
    auto* light = spotLight.get();
    if (!light) return;
    light->set_enabled(!light->enabled());
    if (auto* lamp = spotLamp.get()) {
        // Reads the light's state after the toggle, so the lamp's glow follows the light instead
        // of flipping on its own.
        if (light->enabled()) lamp->material().enable_keyword(engine::Material::kEmission);
        else lamp->material().disable_keyword(engine::Material::kEmission);
    }
}

void YardDemo::set_sky(engine::SkyLook look) {
    if (auto* settings = scene().service<engine::RenderSettings>()) settings->set_sky(look);
}

void YardDemo::sky_clear() { set_sky(engine::SkyLook::Clear); }
void YardDemo::sky_sunset() { set_sky(engine::SkyLook::Sunset); }
void YardDemo::sky_overcast() { set_sky(engine::SkyLook::Overcast); }

} // namespace kits::demo
