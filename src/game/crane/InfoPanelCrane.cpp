/*
 * Turns slew, telescope and luffing values, set in the fields by callers, into the panel's
 * pictures and texts. A caller changes the fields and then calls the matching operation, since
 * update redraws nothing; InMeter has to run before the two position operations if the counters
 * they print are to be in range. The texts also feed back: update compares the three read-outs
 * with "0" to set OnOffHoohIndicator_Bool. Panel, icons and state letter each have a flag that
 * holds what the next toggle will do, not what shows now.
 */
#include "game/crane/InfoPanelCrane.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/SceneObject.h"

namespace game::crane {

namespace {

constexpr engine::Color32 kWhite{255, 255, 255, 255}; // read-out away from zero
constexpr engine::Color32 kGreen{0, 255, 2, 255};     // read-out at zero

constexpr float kTelescopeMarkerY = 39.8f;            // canvas units
constexpr float kTelescopeMarkerMin = 113.6892f;
constexpr float kTelescopeMarkerMax = 208.3227f;
constexpr float kLuffMarkerX = 270.78f;               // canvas units
constexpr float kLuffMarkerMin = 23.9f;
constexpr float kLuffMarkerMax = 87.3f;
constexpr std::int32_t kTelescopeCounterMax = 1670;   // frames
constexpr std::int32_t kLuffCounterMax = 1720;        // frames
constexpr float kDialGreenBand = 0.01f;               // |quaternion z| below this reads as zero

// Truncates towards zero like an int32 cast, but saturates out-of-range values and reads NaN as 0
// so a runaway dial can never make the cast undefined.
std::int32_t truncate_to_int32(float v) {
    // fmin and fmax ignore a NaN and return the other operand, so a NaN would come out as the
    // upper bound if it were not caught first.
    if (std::isnan(v)) return 0;
    constexpr float lo = static_cast<float>(std::numeric_limits<std::int32_t>::min());
    constexpr float hi = 2147483520.0f; // the largest float below 2^31
    // Both bounds are exact floats inside the int32 range, so 1e12 gives 2147483520, while -0.9
    // gives 0.
    return static_cast<std::int32_t>(std::fmax(lo, std::fmin(v, hi)));
}

void set_text(const engine::Weak<engine::Text>& text, std::string value) {
    text->text = std::move(value);
}

// Compares the printed text, not the number behind it: a slew of -0.7 degrees is printed as 0 and
// so counts as zero.
bool reads_zero(const engine::Weak<engine::Text>& text) {
    return text->text == "0";
}

template <class... Refs> void set_shown(bool shown, const Refs&... refs) {
    (refs->set_enabled(shown), ...);
}

} // namespace

void InfoPanelCrane::update() {
    OnOffHoohIndicator();
}

void InfoPanelCrane::OnOffHoohIndicator() {
    OnOffHoohIndicator_Bool = reads_zero(textRotation) && reads_zero(textPosition1) && reads_zero(textPosition2);
}

void InfoPanelCrane::IndicatorCraneRot() {
    engine::Node& dial = panelCraneRot->node();
    dial.set_rotation(engine::euler(0, 0, rotZ));
    float z = dial.rotation().z;
    panelCraneRot->color = (z >= kDialGreenBand || z <= -kDialGreenBand) ? kWhite : kGreen;
    set_text(textRotation, std::to_string(truncate_to_int32(rotZ)));
}

void InfoPanelCrane::IndicatorCranePos1() {
    // The marker takes arrowPos1 as the caller left it; the clamp below bounds the value that the
    // next change starts from.
    panelArrowPos1->node().set_position({arrowPos1, kTelescopeMarkerY, 0});
    arrowPos1 = engine::clamp(arrowPos1, kTelescopeMarkerMin, kTelescopeMarkerMax);
    set_text(textPosition1, std::to_string(meterArrowPos1));
}

void InfoPanelCrane::IndicatorCranePos2() {
    panelArrowPos2->node().set_position({kLuffMarkerX, arrowPos2, 0});
    arrowPos2 = engine::clamp(arrowPos2, kLuffMarkerMin, kLuffMarkerMax);
    set_text(textPosition2, std::to_string(meterArrowPos2));
}

void InfoPanelCrane::InMeter() {
    meterArrowPos1 = std::clamp(meterArrowPos1, 0, kTelescopeCounterMax);
    meterArrowPos2 = std::clamp(meterArrowPos2, 0, kLuffCounterMax);
    // The colours are chosen after the clamps, so a counter driven to -1 is first set to 0 and its
    // marker turns green.
    panelArrowPos1->color = meterArrowPos1 != 0 ? kWhite : kGreen;
    panelArrowPos2->color = meterArrowPos2 != 0 ? kWhite : kGreen;
}

void InfoPanelCrane::PanelCrane() {
    set_shown(panelCrane_Script, panelCraneIm, panelCraneRot, panelArrowPos1, panelArrowPos2, textRotation,
              textPosition1, textPosition2, textStartCrane);
    // Flipped after use: the flag starts true, so the first call shows the panel and the second
    // hides it.
    panelCrane_Script = !panelCrane_Script;
}

void InfoPanelCrane::IconPanelCrane() {
    set_shown(IconPanelPrane_Bool, panelCraneImage, panelCraneBot);
    IconPanelPrane_Bool = !IconPanelPrane_Bool;
}

// Presets the flag that StartCraneText reads, which makes the toggle a direct choice: on writes D
// and leaves the flag false, so the next plain toggle writes P.
void InfoPanelCrane::ShowCraneWork(bool on) {
    startCraneText_Bool = on;
    StartCraneText();
}

void InfoPanelCrane::StartCraneText() {
    if (startCraneText_Bool) {
        set_text(textStartCrane, "D");
        startCraneText_Bool = false;
    } else {
        set_text(textStartCrane, "P");
        startCraneText_Bool = true;
    }
}

// The names repeat the members letter for letter, unusual spellings included. ShowCraneWork takes
// an argument and is not among the registered operations.
void InfoPanelCrane::describe(engine::TypeBuilder<InfoPanelCrane>& t) {
    t.required("panelCraneIm", &InfoPanelCrane::panelCraneIm);
    t.required("panelCraneRot", &InfoPanelCrane::panelCraneRot);
    t.required("panelArrowPos1", &InfoPanelCrane::panelArrowPos1);
    t.required("panelArrowPos2", &InfoPanelCrane::panelArrowPos2);
    t.required("panelCraneImage", &InfoPanelCrane::panelCraneImage);
    t.required("panelCraneBot", &InfoPanelCrane::panelCraneBot);
    t.field("rotZ", &InfoPanelCrane::rotZ);
    t.field("speesRotation", &InfoPanelCrane::speesRotation);
    t.required("textRotation", &InfoPanelCrane::textRotation);
    t.required("textPosition1", &InfoPanelCrane::textPosition1);
    t.field("meterArrowPos1", &InfoPanelCrane::meterArrowPos1);
    t.field("arrowPos1", &InfoPanelCrane::arrowPos1);
    t.field("speesArrowPos1", &InfoPanelCrane::speesArrowPos1);
    t.required("textPosition2", &InfoPanelCrane::textPosition2);
    t.field("meterArrowPos2", &InfoPanelCrane::meterArrowPos2);
    t.field("arrowPos2", &InfoPanelCrane::arrowPos2);
    t.field("speesArrowPos2", &InfoPanelCrane::speesArrowPos2);
    t.field("OnOffHoohIndicator_Bool", &InfoPanelCrane::OnOffHoohIndicator_Bool);
    t.hidden("panelCrane_Script", &InfoPanelCrane::panelCrane_Script);
    t.hidden("IconPanelPrane_Bool", &InfoPanelCrane::IconPanelPrane_Bool);
    t.required("textStartCrane", &InfoPanelCrane::textStartCrane);
    t.hidden("startCraneText_Bool", &InfoPanelCrane::startCraneText_Bool);
    t.op("OnOffHoohIndicator", &InfoPanelCrane::OnOffHoohIndicator);
    t.op("IndicatorCraneRot", &InfoPanelCrane::IndicatorCraneRot);
    t.op("IndicatorCranePos1", &InfoPanelCrane::IndicatorCranePos1);
    t.op("IndicatorCranePos2", &InfoPanelCrane::IndicatorCranePos2);
    t.op("InMeter", &InfoPanelCrane::InMeter);
    t.op("PanelCrane", &InfoPanelCrane::PanelCrane);
    t.op("IconPanelCrane", &InfoPanelCrane::IconPanelCrane);
    t.op("StartCraneText", &InfoPanelCrane::StartCraneText);
}

} // namespace game::crane
