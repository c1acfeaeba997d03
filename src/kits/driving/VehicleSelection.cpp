/*
 * Browses the garage's trucks by switching one of them active and the others off. Browsing changes
 * only what is on show; SelectVehicle alone stores the choice, and start() begins from it. These
 * paths all end in show(), which wraps the index and refreshes the trucks, their buttons and the
 * labels.
 */
#include "kits/driving/VehicleSelection.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Engine.h"
#include "kits/driving/MenuScenes.h"
#include "kits/driving/SharedKeys.h"

namespace kits::driving {
namespace {

void set_active(const engine::Weak<engine::SceneObject>& o, bool on) {
    if (auto* p = o.get()) p->set_active(on);
}

} // namespace

void VehicleSelection::start() { show(keys::TruckID.read(prefs())); }

void VehicleSelection::next() { show(shown + 1); }
void VehicleSelection::previous() { show(shown - 1); }

void VehicleSelection::SelectVehicle(int id) {
    // Unlike browsing, a bad id is logged and refused instead of wrapped, so an index without a
    // truck is not stored here.
    if (id < 0 || static_cast<std::size_t>(id) >= vehicles.size())
        return engine::Log::write("garage: there is no truck " + std::to_string(id));
    // Stored before show(), which reads TruckID back to decide on the "Your truck" label.
    keys::TruckID.write(prefs(), id);
    show(id);
}

void VehicleSelection::hoems() { engine().load_scene(kEntryScene); }

void VehicleSelection::buyFromShop() {
    set_active(loading, true);
    engine().load_scene(kShopScene);
}

void VehicleSelection::show(int index) {
    const int count = static_cast<int>(vehicles.size());
    // An empty list would make the remainder below divide by zero.
    if (count == 0) return;
    // A C++ remainder keeps the dividend's sign, hence the added count: with 3 trucks, previous()
    // from 0 passes -1, which stays -1 and then becomes 2, while next() from 2 passes 3, which
    // becomes 0.
    shown = ((index % count) + count) % count;
    for (int i = 0; i < count; ++i) {
        set_active(vehicles[static_cast<std::size_t>(i)], i == shown);
        // The buttons and names lists may be shorter than vehicles: a truck without a button group
        // is simply shown, and one without a name leaves the name label as it was.
        if (static_cast<std::size_t>(i) < buttons.size()) set_active(buttons[static_cast<std::size_t>(i)], i == shown);
    }
    if (auto* t = nameText.get(); t && static_cast<std::size_t>(shown) < names.size()) t->text = names[static_cast<std::size_t>(shown)];
    if (auto* t = chosenText.get()) t->text = keys::TruckID.read(prefs()) == shown ? "Your truck" : "";
}

void VehicleSelection::describe(engine::TypeBuilder<VehicleSelection>& t) {
    t.field("vehicles", &VehicleSelection::vehicles);
    t.field("buttons", &VehicleSelection::buttons);
    t.field("names", &VehicleSelection::names);
    t.field("nameText", &VehicleSelection::nameText);
    t.field("chosenText", &VehicleSelection::chosenText);
    t.field("loading", &VehicleSelection::loading);
    t.hidden("shown", &VehicleSelection::shown);
    t.op("next", &VehicleSelection::next);
    t.op("previous", &VehicleSelection::previous);
    t.op("SelectVehicle", &VehicleSelection::SelectVehicle);
    t.op("hoems", &VehicleSelection::hoems);
    t.op("buyFromShop", &VehicleSelection::buyFromShop);
}

} // namespace kits::driving
