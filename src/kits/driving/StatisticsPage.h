#pragma once
// The framework's statistics page: levels passed, levels unlocked, failures, experience and
// money, read from the store whenever the page is shown and every frame while it is.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace engine {
class Text;
}

namespace kits::driving {

class StatisticsPage : public engine::Component {
public:
    engine::Weak<engine::Text> passedText;     ///< levels finished
    engine::Weak<engine::Text> unlockedText;   ///< levels unlocked
    engine::Weak<engine::Text> failedText;     ///< levels failed
    engine::Weak<engine::Text> experienceText; ///< experience points
    engine::Weak<engine::Text> moneyText;      ///< the balance

    void update() override;

    static void describe(engine::TypeBuilder<StatisticsPage>& t);
};

} // namespace kits::driving
