/*
 * Walks from an object's node up through its parents, starting with the object itself, and stops
 * at the nearest one whose tag matches.
 */
#include "kits/driving/VehicleTags.h"

#include "kits/driving/DrivingLevel.h"

namespace kits::driving {

engine::SceneObject* tagged_above(engine::SceneObject& o, std::string_view tag) {
    for (engine::Node* n = &o.node(); n; n = n->parent())
        if (n->object().compare_tag(tag)) return &n->object();
    return nullptr;
}

bool is_vehicle_part(engine::SceneObject& o) { return tagged_above(o, kPlayerTag) || tagged_above(o, kTrailerTag); }

} // namespace kits::driving
