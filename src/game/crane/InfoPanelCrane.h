#pragma once
// The crane information panel in the bottom-left corner: the slew dial, the telescope and luffing
// markers with their counters, the crane state letter and two icons. It does not watch the crane:
// the crane's motions push their changes into its fields and call its indicator operations, and
// the machine mode switch shows, hides and relabels it.
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::crane {

class InfoPanelCrane : public engine::Component {
public:
    engine::Weak<engine::Image> panelCraneIm;    ///< the panel's background picture
    engine::Weak<engine::Image> panelCraneRot;   ///< the slew dial, turned by rotZ and coloured
    engine::Weak<engine::Image> panelArrowPos1;  ///< the telescope marker, slides along x
    engine::Weak<engine::Image> panelArrowPos2;  ///< the luffing marker, slides along y
    engine::Weak<engine::Image> panelCraneImage; ///< first icon
    engine::Weak<engine::Image> panelCraneBot;   ///< second icon
    float rotZ = 0;                              ///< slew read-out and dial angle, degrees
    float speesRotation = 0;                     ///< rate of rotZ while slewing, degrees per second
    engine::Weak<engine::Text> textRotation;     ///< the slew read-out in whole degrees
    engine::Weak<engine::Text> textPosition1;    ///< the telescope counter
    std::int32_t meterArrowPos1 = 0;             ///< telescope counter, frames, kept in [0, 1670]
    float arrowPos1 = 0;                         ///< telescope marker x, canvas units, kept in [113.6892, 208.3227]
    float speesArrowPos1 = 0;                    ///< rate of arrowPos1 while telescoping, canvas units per second
    engine::Weak<engine::Text> textPosition2;    ///< the luffing counter
    std::int32_t meterArrowPos2 = 0;             ///< luffing counter, frames, kept in [0, 1720]
    float arrowPos2 = 0;                         ///< luffing marker y, canvas units, kept in [23.9, 87.3]
    float speesArrowPos2 = 0;                    ///< rate of arrowPos2 while luffing, canvas units per second
    bool OnOffHoohIndicator_Bool = false;        ///< all three read-outs show "0"; recomputed every frame
private:
    bool panelCrane_Script = true;               ///< the next PanelCrane shows (true) or hides the panel
    bool IconPanelPrane_Bool = true;             ///< the next IconPanelCrane shows (true) or hides the icons
public:
    engine::Weak<engine::Text> textStartCrane;   ///< the crane state letter
private:
    bool startCraneText_Bool = true;             ///< the next StartCraneText writes "D" (true) or "P"

public:
    /// Per-frame tick: OnOffHoohIndicator.
    void update() override;

    /// Recomputes OnOffHoohIndicator_Bool from the three read-out texts.
    void OnOffHoohIndicator();
    /// Turns and colours the slew dial and writes the slew read-out.
    void IndicatorCraneRot();
    /// Places the telescope marker, then clamps arrowPos1, then writes the counter.
    void IndicatorCranePos1();
    /// Places the luffing marker, then clamps arrowPos2, then writes the counter.
    void IndicatorCranePos2();
    /// Clamps both counters and colours both markers.
    void InMeter();
    /// Shows or hides the panel's pictures and texts, alternately.
    void PanelCrane();
    /// Shows or hides the two icons, alternately.
    void IconPanelCrane();
    /// Writes the crane state letter "D" or "P", alternately.
    void StartCraneText();
    /// Writes "D" while crane work is on, "P" while it is off, whatever the letter showed; the
    /// next StartCraneText goes on from there.
    void ShowCraneWork(bool on);

    static void describe(engine::TypeBuilder<InfoPanelCrane>& t);
};

} // namespace game::crane
