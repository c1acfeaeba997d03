/*
 * Applies the look settings straight to the render settings service. The three sky buttons differ
 * only in the material they pass to set_sky, and the quality buttons use the same helper as the
 * settings menu, so both menus change one shared setting.
 */
#include "game/menus/kontrol.h"

#include "engine/core/Scene.h"
#include "engine/render/MaterialCodec.h"
#include "engine/render/RenderSettings.h"
#include "game/menus/Quality.h"

namespace game::menus {

void kontrol::set_sky(const engine::MaterialRef& material) {
    auto* settings = scene().service<engine::RenderSettings>();
    // A button whose material is unset keeps the current sky, as does a scene without render
    // settings.
    if (settings && material) settings->set_sky_material(material);
}

void kontrol::skydegis() { set_sky(bir); }
void kontrol::skydegis2() { set_sky(iki); }
void kontrol::skydegis3() { set_sky(uc); }
void kontrol::yuksek() { set_graphics_quality(scene(), engine::GraphicsSettings::kHigh); }
void kontrol::orta() { set_graphics_quality(scene(), engine::GraphicsSettings::kMedium); }
void kontrol::lows() { set_graphics_quality(scene(), engine::GraphicsSettings::kLow); }

void kontrol::describe(engine::TypeBuilder<kontrol>& t) {
    t.field("bir", &kontrol::bir);
    t.field("iki", &kontrol::iki);
    t.field("uc", &kontrol::uc);
    t.op("skydegis", &kontrol::skydegis);
    t.op("skydegis2", &kontrol::skydegis2);
    t.op("skydegis3", &kontrol::skydegis3);
    t.op("yuksek", &kontrol::yuksek);
    t.op("orta", &kontrol::orta);
    t.op("lows", &kontrol::lows);
}

} // namespace game::menus
