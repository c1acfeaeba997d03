#pragma once
// Slides a telescopic arm's inner section between its retracted and extended local positions while
// an on-screen button or a modifier-plus-direction key pair is held. Each step starts from where the
// section is now and stops exactly on the end position; there is no other limit.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/input/KeyCode.h"
#include "engine/scene/Registry.h"

namespace game::machines {

using engine::KeyCode;

/// One step of a node's local position towards `end` at `speed` units per second for `dt` s.
void slide_towards(engine::Node& node, engine::vec3 end, float speed, float dt);

class MovePos : public engine::Component {
public:
    engine::Weak<engine::Node> target; ///< the sliding section
    float speed = 0.0f;                ///< sliding speed, parent units per second
    KeyCode KeyFOR = KeyCode::None;    ///< with KeyAB held: extend
    KeyCode KeyAB = KeyCode::None;     ///< modifier that must be held for either key to act
    KeyCode KeyBAK = KeyCode::None;    ///< with KeyAB held: retract
    engine::vec3 forwardPos{0.0f};     ///< the extended local position
    engine::vec3 rearPos{0.0f};        ///< the retracted local position

    void birincikoluzaltbuton() { uzat = true; }        ///< press of the extend button
    void birincikoluzaltbutondur() { uzat = false; }    ///< release of the extend button
    void birincikolkisaltbuton() { kisalt = true; }     ///< press of the retract button
    void birincikolkisaltbutondur() { kisalt = false; } ///< release of the retract button
    void birincikoluzalt();  ///< one extend step (towards forwardPos)
    void birincikolkisalt(); ///< one retract step (towards rearPos)

    /// Extend button, retract button, extend keys, retract keys: four independent tests.
    void update() override;

    /// The field table, shared by every component with this behaviour under another name.
    template <class T> static void describe(engine::TypeBuilder<T>& t);

private:
    bool uzat = false;   ///< the extend button is held
    bool kisalt = false; ///< the retract button is held
};

template <class T> void MovePos::describe(engine::TypeBuilder<T>& t) {
    t.required("target", &T::target);
    t.field("speed", &T::speed);
    t.field("KeyFOR", &T::KeyFOR);
    t.field("KeyAB", &T::KeyAB);
    t.field("KeyBAK", &T::KeyBAK);
    t.field("forwardPos", &T::forwardPos);
    t.field("rearPos", &T::rearPos);
    t.hidden("uzat", &T::uzat);
    t.hidden("kisalt", &T::kisalt);
    t.op("birincikoluzaltbuton", &T::birincikoluzaltbuton);
    t.op("birincikoluzaltbutondur", &T::birincikoluzaltbutondur);
    t.op("birincikolkisaltbuton", &T::birincikolkisaltbuton);
    t.op("birincikolkisaltbutondur", &T::birincikolkisaltbutondur);
    t.op("birincikoluzalt", &T::birincikoluzalt);
    t.op("birincikolkisalt", &T::birincikolkisalt);
}

} // namespace game::machines
