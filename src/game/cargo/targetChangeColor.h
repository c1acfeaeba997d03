#pragma once
// A target marker: its renderers turn green while a "Cargo" item is inside its trigger volume and
// back to blue when one leaves. It keeps no count, so the first item out turns it blue even with
// another still inside. The newest marker is reachable through Instance.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace engine {
class Renderer;
}

namespace game::cargo {

class targetChangeColor : public engine::Component {
public:
    /// The most recently created marker; reads as none once it is destroyed.
    static engine::Weak<targetChangeColor> Instance;

    std::vector<engine::Weak<engine::Renderer>> _rend; ///< renderers whose own material colour changes
private:
    engine::Color baseColor{0, 0, 1, 1};   ///< while no "Cargo" item is inside: blue
    engine::Color finishColor{0, 1, 0, 1}; ///< while one is: green
public:
    void on_create() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;
    /// Sets every renderer to baseColor.
    void ChangeColor();

    static void describe(engine::TypeBuilder<targetChangeColor>& t);

private:
    /// Gives every renderer a material of its own (once) and colours it `c`.
    void paint(engine::Color c);
};

} // namespace game::cargo
