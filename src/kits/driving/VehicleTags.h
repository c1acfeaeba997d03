#pragma once
// Which colliders belong to the driven vehicle or a trailer: the collider's object or one above
// it carries the tag "Player" or "Trailer" (a vehicle's colliders often sit on child objects).
#include "engine/core/SceneObject.h"

namespace kits::driving {

/// The object above or at `o` tagged `tag`, or nullptr.
engine::SceneObject* tagged_above(engine::SceneObject& o, std::string_view tag);
/// Part of the driven vehicle or of a trailer.
bool is_vehicle_part(engine::SceneObject& o);

} // namespace kits::driving
