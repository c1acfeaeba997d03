#pragma once
// The goal of a machine yard: counts the loose material (bodies of one tag) lying inside its
// trigger volume, such as rocks in a bay or logs on a rack, and shows the count on a label.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"

namespace engine {
class Text;
}

namespace game::machines {

class MaterialCounter : public engine::Component {
public:
    std::string countedTag = "Rock";   ///< tag of the pieces counted
    std::string caption;               ///< label text before the count ("ROCKS IN THE BAY")
    engine::Weak<engine::Text> label;  ///< shows the caption and the count; optional

    int count() const { return inside; } ///< pieces inside the volume now

    void start() override;
    void on_trigger_enter(engine::Collider& other) override;
    void on_trigger_exit(engine::Collider& other) override;

    static void describe(engine::TypeBuilder<MaterialCounter>& t);

private:
    void show();

    int inside = 0; ///< pieces inside the volume now
};

} // namespace game::machines
