#pragma once
// The framework's level countdown: shows the time left as "mm:ss" and, when it runs out, tells
// the level manager the level is lost (once). An alternative to the manager's own countdown for
// levels whose limit comes with the framework's parts.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace engine {
class Text;
}

namespace kits::driving {

class Countdown : public engine::Component {
public:
    float seconds = 60.0f;             ///< time left, s
    engine::Weak<engine::Text> label;  ///< the "mm:ss" read-out

    void update() override;

    static void describe(engine::TypeBuilder<Countdown>& t);

private:
    void show();

    bool ranOut = false; ///< the level has been told
};

} // namespace kits::driving
