"""The parking levels and the long drives of the game scene, by slot number (LEVELS). Each level
stands on its own ground inside kerb walls, with a depot around it; the truck (and its trailer)
drives from its start into a bay of six triggers; the manager pays the level's rewards."""
import math

from common import (bay, bounds, building, cones, container, coupled_trailer, fence_line, ground, group, info,
                    kerb, kit, lamp, manager, pad, apron, road, tank, tree, truck)

DRIVE_KEYS = ("Drive with {W/S or the up and down arrows, steer with A/D|the triggers, steer with the left stick}, "
              "{KeyController.handBrake} hand brake, {KeyController.beepSound} horn. The on-screen pedals and arrows "
              "drive too. {Esc|Start} pauses.")
STARS = ("No collision earns three stars, one collision two, two one; the fourth collision loses "
         "the level.")
PARK = "Stand still for four seconds while the count runs 3, 2, 1, 0."
# The flatbed rig's outline in the truck's frame: the cab's nose and the trailer's tail.
RIG = dict(front=3.5, rear=-12.7, sides=(1.225, 1.25))


def rewards(slot):
    """Rewards for 0, 1, 2 and 3 collisions: later levels pay more."""
    top = 100 + 50 * (slot - 1)
    return {"CollisionScore%d" % i: int(top * f) for i, f in enumerate((1, 0.7, 0.4, 0.1))}


def level_manager(name, slot, limit=None):
    f = {"Controller": "@%s/Controls" % name, "ParkRenderer": "@%s/Bay/Marking:MeshRenderer" % name}
    f.update(rewards(slot))
    if limit:
        f.update({"timeLimit": True, "minutes": limit[0], "seconds": limit[1]})
    return manager(name, f)


def depot(half, trees, lamps, fences=True):
    """The dressing every parking level shares: fences just inside the kerb walls, trees outside
    them, lamps where the level puts them."""
    inner = half - 1.5
    out = [tree("Tree%d" % i, [x, 0, z], 0.9 + 0.1 * (i % 4), 37 * i) for i, (x, z) in enumerate(trees)]
    out += [lamp("Lamp%d" % i, [x, 0, z], r) for i, (x, z, r) in enumerate(lamps)]
    if fences:
        out += [fence_line("FenceNorth", [-inner, inner], [inner, inner]),
                fence_line("FenceEast", [inner, -inner], [inner, inner]),
                fence_line("FenceWest", [-inner, -inner], [-inner, inner])]
    return group("Depot", out)


def ring_of_trees(half, step=9):
    """Spruces round the outside of the kerb walls, so the world does not end in bare grass."""
    r = half + 5
    points = [(x, s * r) for x in range(-int(r), int(r) + 1, step) for s in (-1, 1)]
    return points + [(s * r, z) for z in range(-int(r) + step, int(r), step) for s in (-1, 1)]


def level01():
    name, half = "FirstBay", 45
    return {"name": name, "children": [
        ground(2 * half + 40), bounds(half),
        road("Road", [0, -half + 1], [0, 28]),
        pad("Yard", [10, 30], [44, 22]),
        kerb("KerbWest", [-4.2, -half + 1], [-4.2, 19]), kerb("KerbEast", [4.2, -half + 1], [4.2, 19]),
        building("Workshop", [24, 0, 36], 180), building("Office", [-14, 0, 34], 180),
        container("ContainerA", [26, 0, 18], 90, "#2f5f9e"), container("ContainerB", [26, 2.6, 18], 90, "#b8342a"),
        container("ContainerC", [19, 0, 18], 90, "#3d7a4a"),
        tank("Tank", [-24, 10], 2.4, 4.0),
        depot(half, ring_of_trees(half) + [(-15, -20), (-20, -8), (14, -26), (18, -10), (-26, -32)],
              [(-6, -30, 90), (6, -12, -90), (-6, 6, 90)]),
        truck(name, [0, 0.05, -36]),
        bay([0, 0, 26], 0, width=5.0, slack=1.0),
        level_manager(name, 1),
        {"prefab": "driving_controls", "name": "Controls"},
        info("Drive the truck up the road and park it in the white bay",
             DRIVE_KEYS + "\n\nDrive up the road to the depot and stop with the whole truck on the "
             "white bay: it turns green when you are in. " + PARK + "\n\n" + STARS +
             " There is no time limit here.")]}


def lane_cones(path, half_width, step=4.0):
    """Cones both sides of a path of [x, z] points, every `step` metres along it."""
    points = []
    for (x0, z0), (x1, z1) in zip(path, path[1:]):
        dx, dz = x1 - x0, z1 - z0
        length = math.hypot(dx, dz)
        nx, nz = dz / length, -dx / length
        for i in range(int(length // step)):
            t = i * step / length
            cx, cz = x0 + dx * t, z0 + dz * t
            points += [[round(cx + s * nx * half_width, 3), 0, round(cz + s * nz * half_width, 3)] for s in (-1, 1)]
    return points


def level02():
    name, half = "ConeLane", 45
    path = [(-4, -30), (-4, -14), (4, 8), (4, 27)]
    return {"name": name, "children": [
        ground(2 * half + 40), bounds(half),
        apron("Apron", [0, -2], [24, 72]),
        building("Warehouse", [-24, 0, 24], 90), building("Garage", [26, 0, -20], -90),
        container("ContainerA", [-22, 0, -20], 0, "#b8342a"), container("ContainerB", [-19, 0, -20], 0, "#2f5f9e"),
        container("ContainerC", [-20.5, 2.6, -20], 0, "#e0a81e"),
        tank("TankA", [24, 18], 2.2, 3.6), tank("TankB", [30, 18], 2.2, 3.6),
        depot(half, ring_of_trees(half) + [(-30, 0), (30, 5), (-32, -34)],
              [(-14, -30, 90), (14, 0, -90), (-14, 20, 90)]),
        truck(name, [-4, 0.05, -36]),
        cones(lane_cones(path, 3.0) + [[4 + x, 0, 32.8] for x in (-1.6, 0, 1.6)]),
        bay([4, 0, 28], 0, width=4.0, slack=0.6),
        level_manager(name, 2),
        {"prefab": "driving_controls", "name": "Controls"},
        info("Follow the cone lane and park in the bay at its end",
             DRIVE_KEYS + "\n\nThe lane bends to the right and back: steer early and keep it slow. "
             "Stop with the whole truck on the white bay at the end. " + PARK + "\n\n" + STARS)]}


# Follow cameras of the rig: behind and above, looking ahead; or over the cab looking back along the
# trailer, for a level driven in reverse.
AHEAD = ([-5, 8.5, -17], [21, 14, 0])
BACK = ([2.5, 9, 16], [24, 188, 0])


def rig(name, pos, yaw=0, camera=AHEAD):
    """The truck with the flatbed coupled behind it, and its follow camera."""
    return [truck(name, pos, yaw, camera=camera), coupled_trailer(name, pos, yaw)]


def barriers(points):
    """Striped barriers that count as collisions, each [x, z, heading]."""
    return group("Barriers", [obstacle(kit("world_barrier", "Barrier%d" % i, [x, 0, z], yaw))
                              for i, (x, z, yaw) in enumerate(points)])


def obstacle(placed):
    """A placed prop whose every touch by the truck or its trailer is a collision of the level."""
    return dict(placed, components=[{"type": "CollisionObstacle"}])


def level04():
    name, half = "TrailerBay", 60
    return {"name": name, "children": [
        ground(2 * half + 40), bounds(half),
        road("Road", [0, -half + 1], [0, -16]), apron("Yard", [-4, 13], [40, 58]),
        kerb("KerbWest", [-4.2, -half + 1], [-4.2, -16]), kerb("KerbEast", [4.2, -half + 1], [4.2, -16]),
        building("Warehouse", [-34, 0, 22], 90, "world_warehouse", "#9aa3ab"),
        building("Office", [24, 0, 34], 180, "world_office", "#d8d2c4"),
        container("ContainerA", [22, 0, 8], 90, "#b8342a"), container("ContainerB", [22, 2.6, 8], 90, "#2f5f9e"),
        container("ContainerC", [22, 0, 1], 90, "#3d7a4a"),
        depot(half, ring_of_trees(half) + [(-20, -30), (16, -40), (20, -20)],
              [(-6, -40, 90), (6, -22, -90), (-6, -8, 90)]),
        *rig(name, [0, 0.05, -30]),
        bay([-8, 0, 30], 0, width=4.0, **RIG, slack=1.0),
        level_manager(name, 4),
        {"prefab": "driving_controls", "name": "Controls"},
        info("Pull the truck and trailer forward into the white bay",
             DRIVE_KEYS + "\n\nThe trailer follows inside the truck's track: swing wide in the "
             "turn. Stop with the truck and the whole trailer on the white bay. " + PARK + "\n\n" + STARS)]}


def level05():
    name, half = "Chicane", 60
    # The gate stands on the yard just past the road's end (z -22), clear of the kerbs.
    gate = [(-4.6, -18, 0), (-4.6, -21, 0), (4.6, -21, 0),
            (14, -8, 90), (14, -4, 90), (14, 0, 90), (14, 4, 90), (14, 8, 90), (14, 12, 90), (14, 16, 90),
            (-4.6, 30, 0), (4.6, 36, 0), (-4.6, 36, 0)]
    return {"name": name, "children": [
        ground(2 * half + 40), bounds(half),
        road("Road", [0, -half + 1], [0, -22]), apron("Yard", [3, 10], [34, 64]),
        kerb("KerbWest", [-4.2, -half + 1], [-4.2, -22]), kerb("KerbEast", [4.2, -half + 1], [4.2, -22]),
        group("Island", [obstacle(container("IslandA", [-0.2, 0, -3], 0, "#b8342a")),
                         obstacle(container("IslandB", [-0.2, 0, 3], 0, "#e0a81e")),
                         obstacle(container("IslandC", [-0.2, 2.6, 0], 0, "#2f5f9e")),
                         obstacle(container("IslandD", [-0.2, 0, 9], 0, "#3d7a4a"))]),
        building("Warehouse", [-36, 0, 10], 90, "world_warehouse", "#b8bcc0"),
        building("Cabin", [30, 0, -30], -90, "world_cabin", "#e0a81e"),
        tank("TankA", [32, 24], 3.0, 5.0), tank("TankB", [32, 32], 3.0, 5.0),
        depot(half, ring_of_trees(half) + [(-20, -36), (18, -46), (24, -14)],
              [(-6, -44, 90), (6, -30, -90), (20, 0, -90), (-8, 26, 90)]),
        *rig(name, [0, 0.05, -38]),
        barriers(gate),
        bay([0, 0, 44], 0, width=4.0, **RIG, slack=0.8),
        level_manager(name, 5, limit=(1, 30)),
        {"prefab": "driving_controls", "name": "Controls"},
        info("Round the containers and park before the time runs out",
             DRIVE_KEYS + "\n\nKeep right of the container island, then come back to the middle "
             "for the bay. Every barrier or container you touch costs a star. Stop with the truck "
             "and trailer on the white bay. " + PARK + "\n\n" + STARS +
             " The clock at the top counts down: at 00:00 the level is lost.")]}


def container_row(prefix, x, z0, count, colours=("#b8342a", "#2f5f9e", "#3d7a4a", "#e0a81e")):
    """Containers end to end along z from `z0`, each an obstacle."""
    return [obstacle(container("%s%d" % (prefix, i), [x, 0, z0 + 6.2 * i], 0, colours[i % len(colours)]))
            for i in range(count)]


def level08():
    name, half = "DockBay", 60
    return {"name": name, "children": [
        ground(2 * half + 40), bounds(half),
        road("Road", [0, -half + 1], [0, -20]), apron("Yard", [0, 16], [50, 72]),
        kerb("KerbWest", [-4.2, -half + 1], [-4.2, -20]), kerb("KerbEast", [4.2, -half + 1], [4.2, -20]),
        group("Stacks", container_row("West", -4.1, 20, 4) + container_row("East", 4.1, 20, 4)),
        building("Warehouse", [0, 0, 50], 90, "world_warehouse", "#7d8a96"),
        building("Office", [-30, 0, -20], 90, "world_office", "#cfc6b4"),
        container("SpareA", [26, 0, 10], 90, "#e0a81e"), container("SpareB", [26, 2.6, 10], 90, "#b8342a"),
        tank("Tank", [30, 34], 3.2, 5.5),
        depot(half, ring_of_trees(half) + [(-22, -40), (20, -36)],
              [(-6, -44, 90), (6, -30, -90), (-20, 4, 90), (20, 4, -90)]),
        *rig(name, [0, 0.05, -34]),
        bay([0, 0, 34], 0, width=3.6, **RIG, slack=0.6),
        level_manager(name, 8),
        {"prefab": "driving_controls", "name": "Controls"},
        info("Thread the rig between the containers into the dock bay",
             DRIVE_KEYS + "\n\nThe bay lies between two rows of containers with little room to "
             "spare: line the truck and trailer up straight before you go in, and go in slowly. "
             "Touching a container costs a star. " + PARK + "\n\n" + STARS)]}


def level10():
    name, half = "ReverseBay", 60
    return {"name": name, "children": [
        ground(2 * half + 40), bounds(half),
        apron("Yard", [0, 4], [40, 100]),
        group("Stacks", container_row("West", -4.6, 20, 3) + container_row("East", 4.6, 20, 3)),
        building("Warehouse", [0, 0, 51], 90, "world_warehouse", "#8b98a3"),
        building("Office", [28, 0, 30], -90, "world_office", "#d8d2c4"),
        building("Cabin", [-24, 0, 34], 90, "world_cabin", "#e0a81e"),
        tank("TankA", [-30, 0], 3.0, 5.0), tank("TankB", [-30, 8], 3.0, 5.0),
        depot(half, ring_of_trees(half) + [(20, -10), (24, 10)], [(-10, -20, 90), (10, 0, -90), (-10, 20, 90)]),
        *rig(name, [0, 0.05, -22], 180, BACK),
        bay([0, 0, 28], 180, width=4.0, **RIG, slack=0.8),
        level_manager(name, 10, limit=(1, 30)),
        {"prefab": "driving_controls", "name": "Controls"},
        info("Reverse the trailer into the bay by the warehouse",
             DRIVE_KEYS + "\n\nBack the rig straight down between the containers: {S|the left trigger} reverses. "
             "Steer the other way to the one the trailer should go, and only a little. Stop with "
             "the truck and trailer on the white bay. " + PARK + "\n\n" + STARS +
             " The clock at the top counts down: at 00:00 the level is lost.")]}


def level13():
    name, half = "HardBay", 60
    gate = [(-5.2, -22, 0), (5.2, -22, 0), (12, -8, 90), (12, -2, 90), (12, 4, 90), (-6, 14, 0), (6, 20, 0)]
    return {"name": name, "children": [
        ground(2 * half + 40), bounds(half),
        road("Road", [0, -half + 1], [0, -26]), apron("Yard", [2, 12], [40, 76]),
        kerb("KerbWest", [-4.2, -half + 1], [-4.2, -26]), kerb("KerbEast", [4.2, -half + 1], [4.2, -26]),
        group("Island", [obstacle(container("IslandA", [-0.5, 0, -8], 0, "#b8342a")),
                         obstacle(container("IslandB", [-0.5, 0, -2], 0, "#2f5f9e")),
                         obstacle(container("IslandC", [-0.5, 2.6, -5], 0, "#e0a81e"))]),
        group("Stacks", container_row("West", -3.9, 30, 3) + container_row("East", 3.9, 30, 3)),
        barriers(gate),
        building("Warehouse", [-32, 0, 30], 90, "world_warehouse", "#6f7c88"),
        building("Office", [-32, 0, -6], 90, "world_office", "#c9c0ae"),
        tank("Tank", [32, -30], 3.4, 6.0),
        depot(half, ring_of_trees(half) + [(-24, -40), (22, -44), (26, 20)],
              [(-6, -48, 90), (6, -36, -90), (-18, 10, 90), (20, 26, -90)]),
        *rig(name, [0, 0.05, -40]),
        bay([0, 0, 44], 0, width=3.4, **RIG, slack=0.5),
        level_manager(name, 13, limit=(1, 45)),
        {"prefab": "driving_controls", "name": "Controls"},
        info("Round the island and into the tight bay in time",
             DRIVE_KEYS + "\n\nPass right of the container island, swing back to the middle and "
             "thread the rig between the container rows into the bay, straight. Every touch costs "
             "a star; the fourth loses the level. " + PARK + "\n\n" + STARS +
             " The clock at the top counts down: at 00:00 the level is lost.")]}


LEVELS = {1: level01, 2: level02, 4: level04, 5: level05, 8: level08, 10: level10, 13: level13}
