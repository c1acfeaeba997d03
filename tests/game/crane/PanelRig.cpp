/*
 * Builds a crane scene in code, one object for each image and text of the panel, and links them by
 * hand to a new panel component whose markers start at the upper ends of their ranges.
 */
#include "PanelRig.h"

namespace crane_test {

PanelRig::PanelRig(void (*before_scene)(engine::Engine&)) {
    // Has to run before the scene is constructed, because the scene's services come from what is
    // registered by then.
    if (before_scene) before_scene(h.engine());
    h.engine().set_scene(std::make_unique<engine::Scene>(h.engine(), "crane"));
    auto image = [&](const char* name) { return &scene().create_object(name).add_component<engine::Image>(); };
    auto text = [&](const char* name, const char* value) {
        auto* t = &scene().create_object(name).add_component<engine::Text>();
        t->text = value;
        return t;
    };
    ui = {image("Background"), image("Dial"), image("TelescopeMarker"), image("LuffMarker"), image("Icon1"),
          image("Icon2"), text("Rotation", "0"), text("Position1", "0"), text("Position2", "0"), text("State", "P")};
    panel = &scene().create_object("Panel").add_component<game::crane::InfoPanelCrane>();
    panel->panelCraneIm = ui.background, panel->panelCraneRot = ui.dial;
    panel->panelArrowPos1 = ui.telescopeMarker, panel->panelArrowPos2 = ui.luffMarker;
    panel->panelCraneImage = ui.icon1, panel->panelCraneBot = ui.icon2;
    panel->textRotation = ui.rotation, panel->textPosition1 = ui.position1;
    panel->textPosition2 = ui.position2, panel->textStartCrane = ui.state;
    // Speeds are per second: 0.1 / (1/60) = 6, which one frame of 1/60 s turns back into a step of
    // 0.1.
    panel->speesRotation = kDialStep / kFrame;
    panel->speesArrowPos1 = kMarkerStep / kFrame;
    panel->speesArrowPos2 = kMarkerStep / kFrame;
    panel->arrowPos1 = 208.3227f;
    panel->arrowPos2 = 87.3f;
}

} // namespace crane_test
