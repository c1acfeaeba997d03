/*
 * Recomputes the whole axis on every press and release instead of adding and subtracting single
 * values, so held_ must change before feed_axis() runs.
 */
#include "kits/driving/AxisButton.h"

#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace kits::driving {

void AxisButton::press() {
    held_ = true;
    feed_axis();
}

void AxisButton::release() {
    held_ = false;
    feed_axis();
}

void AxisButton::on_disable() {
    if (held_) release();
}

void AxisButton::feed_axis() {
    // Gas at 1 and brake at -1 held together give 0; letting go of the brake gives 1, and with
    // none held the axis returns to 0.
    float sum = 0.0f;
    for (const AxisButton* b : scene().components_of<AxisButton>())
        if (b->held_ && b->axis == axis) sum += b->value;
    input().set_virtual_axis(axis, sum);
}

void AxisButton::describe(engine::TypeBuilder<AxisButton>& t) {
    t.field("axis", &AxisButton::axis);
    t.field("value", &AxisButton::value);
    t.hidden("held", &AxisButton::held_);
    t.op("press", &AxisButton::press);
    t.op("release", &AxisButton::release);
}

} // namespace kits::driving
