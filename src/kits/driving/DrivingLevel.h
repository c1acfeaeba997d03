#pragma once
// What the driving framework's level parts (parking triggers, collision obstacles, the countdown)
// need from the game's level manager, the component on the object tagged "Manager". The game's
// manager implements it; the framework never sees the game's types.
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/scene/FieldCodec.h"

namespace engine {
class Scene;
}

namespace kits::driving {

/// Tag of the level manager's object.
inline constexpr std::string_view kManagerTag = "Manager";
/// Tag of the driven vehicle (the object carrying its rigid body) and of a trailer.
inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kTrailerTag = "Trailer";
/// Collisions that lose a level.
inline constexpr int kCollisionsToFail = 4;

/// The six triggers of a parking area.
enum class ParkingSpot { Corner1, Corner2, Corner3, Corner4, Front, Back };

class DrivingLevel {
public:
    virtual ~DrivingLevel() = default;
    /// A parking trigger became occupied or free.
    virtual void set_parking_spot(ParkingSpot spot, bool occupied) = 0;
    /// One more collision: counted, shown, alarmed. Returns the new count, or 0 once the level is
    /// over (a lost level counts nothing more).
    virtual int add_collision() = 0;
    /// The level is lost on collisions: the fail panel shows, the driving controls hide.
    virtual void fail_on_collisions() = 0;
    /// The level's countdown ran out.
    virtual void fail_on_time() = 0;
};

/// The level manager of `scene` (on the active object tagged "Manager"), or nullptr.
DrivingLevel* find_driving_level(const engine::Scene& scene);

} // namespace kits::driving

template <> struct engine::EnumNames<kits::driving::ParkingSpot> {
    static constexpr std::pair<kits::driving::ParkingSpot, const char*> names[] = {
        {kits::driving::ParkingSpot::Corner1, "corner1"}, {kits::driving::ParkingSpot::Corner2, "corner2"},
        {kits::driving::ParkingSpot::Corner3, "corner3"}, {kits::driving::ParkingSpot::Corner4, "corner4"},
        {kits::driving::ParkingSpot::Front, "front"},     {kits::driving::ParkingSpot::Back, "back"}};
};
