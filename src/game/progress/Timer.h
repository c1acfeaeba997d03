#pragma once
// The elapsed-time label of a level: "mm : ss : hh" since the level started.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace engine {
class Text;
}

namespace game::progress {

class Timer : public engine::Component {
public:
    engine::Weak<engine::Text> timerLabel; ///< the elapsed-time read-out
private:
    float timecount = 0.0f;    ///< time since the level started, s
    float timeUnused = 0.0f;   ///< kept for the scenes ("time")
    float starttime = 0.0f;    ///< engine time at start, s
    std::int32_t fraction = 0; ///< hundredths of a second, 0..99
    std::int32_t minutes = 0;  ///< whole minutes
    std::int32_t seconds = 0;  ///< seconds within the minute, 0..59
public:
    void start() override;
    void update() override;

    static void describe(engine::TypeBuilder<Timer>& t);
};

} // namespace game::progress
