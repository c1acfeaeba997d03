#pragma once
// An on-screen pedal or steering button: while held it feeds its value into a named input axis
// through the engine's virtual inputs, exactly as a game pad stick would. Bind a UI button's
// onPress to `press` and its onRelease to `release`. Several buttons may feed one axis (a gas and
// a brake pedal on "Vertical"): the axis gets the sum of the held ones, limited to [-1, 1].
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/Registry.h"

namespace kits::driving {

class AxisButton : public engine::Component {
public:
    std::string axis = "Vertical"; ///< the named axis this button feeds ("Vertical", "Horizontal")
    float value = 1.0f;            ///< what it adds to the axis while held, in [-1, 1]

    /// Starts feeding the axis.
    void press();
    /// Stops feeding the axis; the other held buttons on it keep theirs.
    void release();
    /// A button that goes away or is switched off while held lets go of its axis.
    void on_disable() override;

    bool held() const { return held_; }

    static void describe(engine::TypeBuilder<AxisButton>& t);

private:
    /// Sets the axis's virtual input to the sum of every held button on it.
    void feed_axis();

    bool held_ = false;
};

} // namespace kits::driving
