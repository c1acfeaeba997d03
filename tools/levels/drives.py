"""The long drives of the game scene, by slot number (LEVELS): the kit truck on a long road with
little fuel, a fuel station on the way, and a bay at the far end (a parking finish)."""
from common import (CAMERA_ROOM, apron, bay, bounds, building, container, fence_line, ground, group, info, kerb,
                    kit, lamp, pad, road, tank, tree)
from parking import PARK, STARS, level_manager

FUEL = ("Fuel: the gauge at the top left shows the tank. Drive in under the station's canopy: its menu "
        "sells 25, 75 or 100 fuel for 100, 150 or 200, and the engine starts again with the fuel. An empty "
        "tank stops the engine; if it runs dry before you reach the station, WATCH A CLIP on the panel "
        "refuels 50 for free and starts the engine once the clip has played to the end (skipping it gives "
        "nothing).")
# The kit truck's keys, as the controls page binds them.
KIT_TRUCK_KEYS = ("{W/S or the up and down arrows, steer with A/D|the triggers, steer with the left stick}; "
                  "{KeyController.handBrake} or HAND BRAKE holds the hand brake, {VehicleController.engineKey} or "
                  "ENGINE stops and starts the engine.")
KIT_DRIVE_KEYS = "Drive with " + KIT_TRUCK_KEYS + " {Esc|Start} pauses."
# The kit truck's outline in its own frame: bumper and chassis end; cab and chassis half widths.
KIT_TRUCK = dict(front=3.45, rear=-3.6, sides=(1.225, 0.55))


def kit_truck(name, pos, fuel, yaw=0):
    """The kit truck (tagged "Player") with `fuel` in its tank, and the chase camera behind it."""
    return [kit("cargo_truck", "Truck", pos, yaw,
                overrides={".": {"components": {"VehicleController": {"fuelTank": fuel}}}}),
            {"name": "ChaseCamera", "position": [pos[0], pos[1] + 8, pos[2] - 14], "components": [
                {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.2, "farClipPlane": 600},
                {"type": "AudioListener"},
                {"type": "ChaseCamera", "target": "@%s/Truck" % name, "distance": 15, "height": 6.5,
                 "smoothing": 3, "lookHeight": 1.5}]}]


def fuel_station(name, pos, yaw=0):
    """The station with its menu panels, wired to each other."""
    station = "@%s/Station:FuelStation" % name
    ui = "@%s/FuelUI" % name
    return [kit("fuel_station", "Station", pos, yaw, overrides={".": {"components": {"FuelStation": {
                "fuelmenu": ui + "/FuelMenu", "bakiye": ui + "/NotEnoughMoney", "bitti": ui + "/OutOfFuel"}}}}),
            {"prefab": "fuel_menu", "name": "FuelUI", "overrides": {
                "FuelMenu/Buy25": {"components": {"Button": {"onPress": station + ".bir"}}},
                "FuelMenu/Buy75": {"components": {"Button": {"onPress": station + ".iki"}}},
                "FuelMenu/Buy100": {"components": {"Button": {"onPress": station + ".uc"}}}}}]


def roadside(length, step, x):
    """Trees and lamps both sides of a road along z, `length` metres long, `x` metres out (the game
    scene leaves out those that would stand on a lay-by or a forecourt)."""
    trees = [tree("Tree%s%d" % ("WE"[s > 0], i), [s * (x + 3 * (i % 3)), 0, -length / 2 + step * i + 4 * (i % 2)],
                  0.9 + 0.1 * (i % 4), 41 * i)
             for i in range(int(length // step)) for s in (-1, 1)]
    lamps = [lamp("Lamp%d" % i, [s * 5.2, 0, -length / 2 + 20 + 40 * i], -90 * s)
             for i in range(int((length - 20) // 40)) for s in ((-1) ** i,)]
    return group("Roadside", trees + lamps)


def level07():
    name, half, half_z = "FuelRun", 32, 150
    return {"name": name, "children": [
        ground(2 * half + 60, 2 * half_z + 40), bounds(half, half_z + CAMERA_ROOM),
        road("Road", [0, -half_z + 1], [0, half_z - 24]),
        kerb("KerbWestS", [-4.2, -half_z + 1], [-4.2, half_z - 30]),
        kerb("KerbEastS", [4.2, -half_z + 1], [4.2, -54]), kerb("KerbEastN", [4.2, 6], [4.2, half_z - 30]),
        apron("LayBy", [8, -24], [12, 60]),
        *fuel_station(name, [12, 0, -32]),
        pad("Depot", [0, half_z - 14], [56, 26]),
        building("Warehouse", [-18, 0, half_z - 14], 90, "world_warehouse", "#8b98a3"),
        container("ContainerA", [16, 0, half_z - 8], 90, "#b8342a"), container("ContainerB", [16, 2.6, half_z - 8], 90, "#2f5f9e"),
        building("HouseA", [-18, 0, -90], 90), building("HouseB", [20, 0, 40], -90), building("Cabin", [-16, 0, 10], 90, "world_cabin"),
        tank("Tank", [22, -70], 3.0, 4.5),
        roadside(2 * half_z - 40, 14, 11),
        group("Fences", [fence_line("FenceWest", [-half + 2, -half_z + 2], [-half + 2, half_z - 2]),
                         fence_line("FenceEast", [half - 2, -half_z + 2], [half - 2, half_z - 2])]),
        *kit_truck(name, [0, 0.05, -half_z + 10], 8),
        bay([0, 0, half_z - 14], 0, width=4.0, **KIT_TRUCK, slack=0.9),
        level_manager(name, 7),
        {"prefab": "vehicle_controls", "name": "Controls"},
        info("Fill up at the fuel station, then park at the depot",
             KIT_DRIVE_KEYS + "\n\nThe tank is nearly empty. Pull into the fuel station on the right, "
             "stop under the canopy and buy fuel, then drive on up the road to the depot and stop "
             "on the white bay. " + PARK + "\n\n" + FUEL + "\n\n" + STARS)]}


def kit_trailer(name, truck_pos, loads):
    """The kit trailer coupled behind the kit truck (its coupling point on the truck's, so the two
    couple in the first step), with `loads` strapped on its deck (drawn only)."""
    pos = [truck_pos[0], truck_pos[1], truck_pos[2] - 6.7]
    deck = [{"name": "Load%d" % i, "position": [0, 1.66, z], "mesh": "cargo#pipes"} for i, z in enumerate(loads)]
    return dict(kit("cargo_trailer", "Trailer", pos), children=deck)


def level12():
    name, half, half_z = "SiteRun", 34, 172
    return {"name": name, "children": [
        ground(2 * half + 60, 2 * half_z + 40), bounds(half, half_z + CAMERA_ROOM),
        road("Road", [0, -half_z + 1], [0, half_z - 34]),
        kerb("KerbEastS", [4.2, -half_z + 1], [4.2, half_z - 40]),
        kerb("KerbWestS", [-4.2, -half_z + 1], [-4.2, -50]), kerb("KerbWestN", [-4.2, 28], [-4.2, half_z - 40]),
        apron("LayBy", [-8, -10], [12, 76]),
        *fuel_station(name, [-12, 0, -15], 180),
        pad("Site", [0, half_z - 22], [60, 40], gravel=True),
        building("CabinA", [-20, 0, half_z - 12], 90, "world_cabin", "#e0a81e"),
        building("CabinB", [-20, 2.9, half_z - 12], 90, "world_cabin", "#f2f0ea"),
        building("Office", [22, 0, half_z - 26], -90, "world_office", "#cfc6b4"),
        container("ContainerA", [18, 0, half_z - 8], 90, "#3d7a4a"), container("ContainerB", [12, 0, half_z - 8], 90, "#b8342a"),
        tank("WaterTank", [-22, half_z - 30], 2.6, 4.0, "#9fb6c8"),
        building("FarmA", [-20, 0, -120], 90), building("FarmB", [20, 0, -60], -90),
        building("Workshop", [20, 0, 40], -90, "world_warehouse", "#9aa3ab"),
        roadside(2 * half_z - 60, 13, 11),
        group("Fences", [fence_line("FenceWest", [-half + 2, -half_z + 2], [-half + 2, half_z - 2]),
                         fence_line("FenceEast", [half - 2, -half_z + 2], [half - 2, half_z - 2])]),
        *kit_truck(name, [0, 0.05, -half_z + 16], 9),
        kit_trailer(name, [0, 0.05, -half_z + 16], [-2.6, 2.4]),
        bay([0, 0, half_z - 20], 0, width=4.0, front=3.45, rear=-12.7, sides=(1.225, 1.25), slack=0.9),
        level_manager(name, 12),
        {"prefab": "vehicle_controls", "name": "Controls"},
        info("Haul the pipes to the site; refuel at the station on the way",
             KIT_DRIVE_KEYS + "\n\nThe tank is low and the road is long. Pull into the fuel station on "
             "the left with the trailer behind you, stop under the canopy and buy fuel, then drive "
             "on to the building site and stop with the truck and trailer on the white bay. " + PARK +
             "\n\n" + FUEL + "\n\n" + STARS)]}


LEVELS = {7: level07, 12: level12}
