#pragma once
// A delivery zone that counts items tagged "kaya": each one that enters its trigger volume is
// counted and frozen where it is (its collider off, its body kinematic), the count goes to the log,
// and the delivery that reaches kargosayisi asks the level manager to finish the level. A
// completed zone ignores further items. kargox does the same and also hides myPrefab.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/scene/Registry.h"
#include "game/progress/ParkingManager.h"

namespace engine {
class Node;
class SceneObject;
} // namespace engine

namespace game::cargo {

class kargo : public engine::Component {
public:
    engine::Weak<engine::SceneObject> myPrefab; ///< kargox: hidden when the zone completes; kargo: unused
    engine::Weak<engine::Node> objeyeri;        ///< unused by both zones
    int kargosayisi = 0;                        ///< target count of items for this zone
private:
    int sayi = 0;                               ///< items counted so far
    engine::Weak<progress::ParkingManager> level; ///< the scene's level manager, found at start
public:
    /// Makes the scene's list of level managers now, at load: a zone may start in play (shown by
    /// its coupling point), and its search should not build the list then.
    void on_create() override;
    /// Finds the level manager.
    void start() override;
    void on_trigger_enter(engine::Collider& other) override;

    template <class T> static void describe(engine::TypeBuilder<T>& t);

protected:
    /// What the zone does besides finishing the level when it completes.
    virtual void completed() {}

private:
    /// Switches the item's collider off and makes its body kinematic.
    static void freeze(engine::Collider& item);
};

class kargox : public kargo {
protected:
    void completed() override;
};

template <class T> void kargo::describe(engine::TypeBuilder<T>& t) {
    t.field("myPrefab", &kargo::myPrefab);
    t.field("objeyeri", &kargo::objeyeri);
    t.field("kargosayisi", &kargo::kargosayisi);
    t.hidden("sayi", &kargo::sayi);
    t.hidden("level", &kargo::level);
}

} // namespace game::cargo
