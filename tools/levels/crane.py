"""The crane levels of the game scene: slots 3, 6, 9, 11, 14 and 15 (LEVELS). Each level is a root
with the crane carrier and its crane, cameras, crane panel, controls and switchboard taken from
the crane yard (content/scenes/crane_yard.json, so the yard stays the one place the rig is wired),
placed at the level's start on an approach road; a site with loads to sling and delivery zones
that report to the level's manager; the level's own dressing, kerb walls, objective line and help.

The loads sit on a circle around the crane's slewing axis at the spot where the carrier stops
after the level's drive (`Site.axis`), at the hook's reach for the boom pose the level teaches, so
that slewing alone (and for the later levels luffing and telescoping) brings the hook over them."""
import copy
import math
import pathlib

from common import CAMERA_ROOM, KEYS, bounds, ground, info, manager, rewrite, scene_file
from drives import KIT_TRUCK_KEYS

YARD = scene_file("crane_yard")
RIG = ("Carrier", "OutsideCamera", "CabinCamera", "UI", "Switchboard")
TRUCK = ("Truck", "Flatbed")  # the yard's truck and trailer, left out of the crane levels
TRUCK_BUTTONS = ("TruckEngine", "SecondTrailer", "SecondTrailerIcon", "Trailer2Frame", "Trailer2Icon", "CouplingHint")
HOOK_REACH = 7.0  # metres from the slewing axis to the hook with the boom at rest and the hook let go
AXIS_BEHIND = 1.0  # metres from the carrier's origin back to the slewing axis
STEP_HINT = [400, 548, 0]  # the crane's step hint, under the objective line and clear of the HUD column
# The hint once the hook hangs free in a level: the loads are the task.
WORK_HINT = {"workHint": "Bring the hook onto a load and press SLING or {KeyController.cargoCapture}; ? shows every key"}
# The switchboard without the truck's buttons: the carrier's two and the lamp icons, on a backdrop
# cut to them.
SWITCHBOARD = {"CarrierEngine": [64, 676, 0], "CraneWorkOn": [176, 676, 0], "CraneWorkOff": [176, 676, 0],
               "HeadlightsIcon": [260, 688, 0], "IndicatorIcon": [260, 658, 0]}
BACKDROP = {"position": [145, 676, 0], "components": {"Image": {"size": [270, 80]}}}


def names_ref(value, names):
    return isinstance(value, str) and value.startswith("@") and value[1:].split("/")[0].split(":")[0] in names


def without(value, names):
    """`value` with every field and list entry that refers to one of `names` left out."""
    if isinstance(value, list):
        return [without(v, names) for v in value if not names_ref(v, names)]
    if isinstance(value, dict):
        return {k: without(v, names) for k, v in value.items() if not names_ref(v, names)}
    return value


def rig(level, start, yaw, leave=(), hint=None):
    """The carrier with its crane, cameras and controls from the crane yard, at `start` facing
    `yaw` degrees, without the yard's truck (nor the parts named in `leave`); the switchboard's
    truck buttons hidden; `hint` sets the step hint's fields for the level."""
    gone = TRUCK + tuple(leave)
    parts = [without(copy.deepcopy(o), gone) for o in YARD["objects"] if o["name"] in RIG and o["name"] not in leave]
    parts = [rewrite(o, set(RIG), level) for o in parts]
    for o in parts:
        if o["name"] == "Carrier":
            o["position"], o["rotation"] = [start[0], 0.05, start[2]], [0, yaw, 0]
        if o["name"] == "OutsideCamera":
            o["position"] = list(ahead(start, yaw, -14, 10))
        if o["name"] == "Switchboard":
            o["overrides"].update({b: {"active": False} for b in TRUCK_BUTTONS})
            o["overrides"].update({b: {"position": p} for b, p in SWITCHBOARD.items()}, Backdrop=BACKDROP)
        if o["name"] == "UI":
            # The carrier has no lift: its driving controls go without LIFT and LOWER.
            driving = next(c for c in o["children"] if c["name"] == "DrivingControls")
            driving.setdefault("overrides", {}).update(LiftUp={"active": False}, LiftDown={"active": False})
            controls = next(c for c in o["children"] if c["name"] == "CraneControls")
            controls["overrides"]["."]["components"]["HookButtonsCrane"]["unslingButton"] = "@%s/CraneUI/Release" % level
            step = next(c for c in o["children"] if c["name"] == "StepHint")
            step["position"] = STEP_HINT
            step["overrides"]["."]["components"].update(Image={"size": [780, 34]}, Text={"size": [760, 34]})
            step["overrides"]["."]["components"]["CraneStepHint"].update(WORK_HINT, **(hint or {}))
    return parts


def ahead(point, yaw, forward, up=0.0, right=0.0):
    """`point` moved `forward` metres along `yaw`, `right` metres to its right and `up`."""
    a = math.radians(yaw)
    return [round(point[0] + forward * math.sin(a) + right * math.cos(a), 3), round(point[1] + up, 3),
            round(point[2] + forward * math.cos(a) - right * math.sin(a), 3)]


class Site:
    """Where the carrier stops: its slewing axis, and spots on circles around it by slew angle
    (degrees, 0 ahead of the carrier, positive the way the X key slews)."""

    def __init__(self, stop, yaw):
        self.yaw = yaw
        self.axis = ahead(stop, yaw, -AXIS_BEHIND)

    def at(self, angle, radius=HOOK_REACH):
        return ahead(self.axis, self.yaw + angle, radius)

    def facing(self, angle):
        return self.yaw + angle


LOAD_PREFABS = {"kaya": "cargo_block", "Cargo": "cargo_crate", "kargo2": "cargo_pipes"}


def load(level, name, tag, pos, yaw):
    """A load the hook can sling: its prefab by tag, its sling button and a beacon over it, which
    the sling button takes down."""
    return {"prefab": LOAD_PREFABS[tag], "name": name, "tag": tag, "position": pos, "rotation": [0, yaw, 0],
            "overrides": {".": {"components": {"Props": {
                "keyControllerScript": KEYS, "imageHook": "@%s/CraneUI/HookIndicator:Image" % level,
                "hookCraneR": "@%s/Carrier/Crane/Hook:RigidBody" % level,
                "pointHookCargo": "@%s/Carrier/Crane/Hook/Tip" % level,
                "butonac": "@%s/CraneUI/Sling%s" % (level, name), "okisaret": "@%s/%sBeacon" % (level, name)}}}}}


def beacon(name, pos, yaw):
    """The load's beacon, standing on the ground at its side (clear of the hook and the slings)."""
    return {"prefab": "beacon", "name": name + "Beacon", "position": ahead(pos, yaw, 0, 0, 2.4)}


def button(name, pos, color, label, call, active=True):
    return {"name": name, "active": active, "position": pos, "components": [
        {"type": "Image", "sprite": "rounded_rectangle", "size": [136, 60], "cornerRadius": 12, "color": color},
        {"type": "Button", "normalColor": "#ffffff", "pressedColor": "#ffc850", "onPress": call}],
        "children": [{"name": "Label", "components": [
            {"type": "Text", "text": label, "fontSize": 20, "color": "#f4f1e8", "size": [136, 60]}]}]}


def crane_ui(level, loads):
    """One row under the crane panel, left of the help button: an UNSLING LOAD button for every
    load, a SLING button per load (shown while the hook is at that load) and the hook's in-reach
    sign beside it."""
    slings = [button("Sling" + n, [1084, 272, 0], "#2f6f3ae6", "SLING", "@%s/%s:Props.bagla" % (level, n), False)
              for n in loads]
    release = button("Release", [944, 272, 0], "#8a3a2ae6", "UNSLING\nLOAD",
                     ["@%s/%s:Props.kes" % (level, n) for n in loads])
    sign = {"name": "HookIndicator", "position": [1184, 272, 0], "components": [
        {"type": "Image", "enabled": False, "sprite": "hook", "size": [48, 48], "color": "#ffc850"}]}
    return {"name": "CraneUI", "children": [sign] + slings + [release]}


def zone(kind, name, pos, yaw, fields):
    """A delivery zone prefab of `kind` (kargo, kargox, kargosistem1) with its component's fields."""
    return {"prefab": "zone_" + kind, "name": name, "position": pos, "rotation": [0, yaw, 0],
            "overrides": {".": {"components": {kind: fields}}}}


def kit(prefab, name, pos, yaw=0, scale=None, colour=None):
    """A world kit prefab (content/prefabs/world_*.json) standing at `pos`, turned `yaw`."""
    o = {"prefab": "world_" + prefab, "name": name, "position": [pos[0], 0, pos[2]], "rotation": [0, yaw, 0]}
    if scale:
        o["scale"] = scale
    if colour:
        o["material"] = {"color": colour}
    return o


def road(name, start, yaw, length):
    """A straight road from `start` along `yaw`, `length` metres long."""
    return kit("road", name, ahead(start, yaw, length / 2), yaw, [1, 1, length / 10])


def pad(name, centre, size, kind="pad"):
    """The site's work pad (`kind` pad: concrete slabs, site: gravel) of `size` metres."""
    unit = 10 if kind == "pad" else 20
    return kit(kind, name, centre, 0, [size[0] / unit, 1, size[1] / unit])


CONTAINER_COLOURS = ("#2f6fb0", "#c2402a", "#3f8a4a", "#d08a22", "#6a6f78")


def containers(name, pos, yaw, rows, high):
    """A block of shipping containers, `rows` side by side and `high` stacked."""
    kids = [kit("container", "C%d_%d" % (r, h), [r * 2.5, 0, 0], 0,
                colour=CONTAINER_COLOURS[(r * 2 + h * 3 + len(name)) % len(CONTAINER_COLOURS)]) for r in range(rows)
            for h in range(high)]
    for k, (r, h) in zip(kids, [(r, h) for r in range(rows) for h in range(high)]):
        k["position"][1] = 2.6 * h
    return {"name": name, "position": pos, "rotation": [0, yaw, 0], "children": kids}


def trees(name, points):
    return {"name": name, "children": [kit("tree", "Tree%d" % i, p, i * 37) for i, p in enumerate(points)]}


def lamps(name, start, yaw, count, spacing, side):
    """Street lamps along a road's side (`side` metres right of it), their arms over the road."""
    return {"name": name, "children": [kit("lamp", "Lamp%d" % i, ahead(start, yaw, spacing * i, 0, side),
                                           yaw - 90 * (1 if side > 0 else -1)) for i in range(count)]}


def fence(name, start, yaw, panels):
    """A run of 4 m fence panels from `start` along `yaw`."""
    return {"name": name, "children": [kit("fence", "Panel%d" % i, ahead(start, yaw, 4 * i + 2), yaw - 90)
                                       for i in range(panels)]}


def water(name, centre, size, edge_yaw):
    """Still water of `size` metres with a quay edge along its side towards the yard."""
    w, d = size
    edge = ahead(centre, edge_yaw, -(d / 2 if edge_yaw % 180 == 0 else w / 2))
    length = w if edge_yaw % 180 == 0 else d
    return {"name": name, "children": [kit("water", "Surface", centre, 0, [w / 10, 1, d / 10]),
                                       kit("quay", "Edge", edge, edge_yaw + 90, [1, 1, length / 10])]}


# How the carrier gets to the site, then the crane's keys.
CARRIER_DRIVE = ("Start the carrier with CARRIER on the switchboard; {W/S drive, A/D steer|the triggers drive, the "
                 "left stick steers}, {KeyController.handBrake} brakes.\nAt the site: ")
CRANE_KEYS = ("{KeyController.onOffCrane} or CRANE ON for crane work, then hold BEAMS OUT and LEGS DOWN "
              "for the outriggers. {KeyController.onOffHook} or RELEASE HOOK lets the hook go.\n"
              "Slew {KeyController.rotationCraneRight} / {KeyController.rotationCraneLeft}; "
              "boom up {KeyController.arrowDown}, down {KeyController.arrowUp}.\n"
              "Telescope out {KeyController.arrowBack_B}, in {KeyController.arrowForward_A}.\n"
              "Hook down {KeyController.hookUp_A}, up {KeyController.hookDown_B}.\n")
CABIN_VIEW = "{KeyController.cameraCraneA_B} switches to the cabin camera; drag the view to look around.\n"
SLINGING = ("Bring the hook onto a load until SLING shows and press it (or {KeyController.cargoCapture}); lift, "
            "slew over the zone, lower and press UNSLING LOAD (or {KeyController.cargoCapture}). {Esc|Start} pauses.")
DRIVEN_CRANE = CARRIER_DRIVE + CRANE_KEYS + CABIN_VIEW + SLINGING
# Level 11's carrier stands where it works, and the chase camera follows the truck or the crane.
AT_SITE_CRANE = "The carrier stands at the yard already: start it with CARRIER on the switchboard.\n" + CRANE_KEYS + SLINGING


def crane_level(name, start, yaw, loads, zones, world, objective, task, fields, parts=None, keys=DRIVEN_CRANE):
    """A crane level root: the rig at `start` (or the given `parts`), `loads` (name, tag, position,
    yaw), the zones and the world, its manager (a cargo finish: no parking triggers) and its help:
    the level's `task`, then `keys`."""
    f = {"Controller": "@%s/UI/DrivingControls" % name}
    f.update(fields)
    parts = parts or rig(name, start, yaw)
    parts += [load(name, n, tag, pos, y) for n, tag, pos, y in loads]
    parts += [beacon(n, pos, y) for n, _, pos, y in loads]
    parts += [crane_ui(name, [n for n, *_ in loads])] + zones + world
    parts += [ground(200), bounds(70 + CAMERA_ROOM), manager(name, f), info(objective, task + "\n\n" + keys)]
    return {"name": name, "children": parts}


def rewards(base):
    """Parking rewards by collisions; a crane level's own pay is the bonus of Continue."""
    return {"CollisionScore0": 3 * base, "CollisionScore1": 2 * base, "CollisionScore2": base, "CollisionScore3": 0}


# Where the carrier stands once the level's script has driven it to the site (measured).
STOP03 = [0, 0, -13.8]


def level03():
    """First crane level: a short drive up the site road, one concrete block into one zone."""
    name, start, yaw = "Level03", [0, 0, -45], 0
    site = Site(STOP03, yaw)
    loads = [("Block", "kaya", site.at(60), site.facing(60))]
    zones = [zone("kargo", "Zone", site.at(150), site.facing(150), {"kargosayisi": 1})]
    world = [road("Road", [0, 0, -66], 0, 48), pad("Site", site.axis, (26, 26)),
             containers("StackA", [18, 0, -4], 90, 3, 2), containers("StackB", [-24, 0, 10], 0, 4, 1),
             kit("office", "Office", [-22, 0, -22], 90), kit("warehouse", "Store", [28, 0, 26], 180),
             kit("cabin", "Cabin", [-13, 0, -2], 90, colour="#d8d2c0"),
             lamps("Lamps", [0, 0, -62], 0, 3, 12, 5.5), fence("FenceNorth", [-40, 0, 40], 90, 20),
             trees("Trees", [[x, 0, z] for x, z in ((-12, -50), (12, -52), (-14, -36), (13, -34), (-40, 30),
                                                     (44, 4), (-44, -10), (45, -20), (30, -50), (-32, -52))])]
    return crane_level(name, start, yaw, loads, zones, world,
                       "Drive to the site and lift the block into the zone",
                       "Drive the carrier up the road to the yellow pad and stop there. Switch crane "
                       "work on, set the outriggers and let the hook go. Slew right onto the "
                       "concrete block under the beacon, sling it, raise the boom, slew on to the "
                       "yellow zone and set the block down in it.", rewards(4))


STOP06 = [-18.8, 0, 20]


def level06():
    """The port: a drive along the quay road, the boom telescoped for a longer reach, two blocks
    into a kargox zone whose beacon goes out when it is full."""
    name, start, yaw = "Level06", [-50, 0, 20], 90
    site = Site(STOP06, yaw)
    reach = HOOK_REACH + 3.4  # the boom telescoped for four seconds
    loads = [("BlockA", "kaya", site.at(50, reach), site.facing(50)),
             ("BlockB", "kaya", site.at(80, reach), site.facing(80))]
    zone_at = site.at(145, reach)  # the blocks come down side by side in it, at 150 and 140 degrees
    zones = [zone("kargox", "Zone", zone_at, site.facing(145),
                  {"kargosayisi": 2, "myPrefab": "@%s/ZoneBeacon" % name}),
             {"prefab": "beacon", "name": "ZoneBeacon", "position": ahead(zone_at, 0, 2.4, 0, 2.4)}]
    world = [road("QuayRoad", [-64, 0, 20], 90, 124), pad("Quay", site.axis, (34, 30)),
             water("Harbour", [0, 0, 59.8], (139, 19.6), 0),
             containers("RowA", [-40, 0, 44], 0, 6, 3), containers("RowB", [-8, 0, 44], 0, 6, 2),
             containers("RowC", [22, 0, 44], 0, 6, 3), containers("RowD", [40, 0, 2], 90, 5, 2),
             kit("warehouse", "ShedA", [-40, 0, -36], 0, colour="#7d8a96"),
             kit("warehouse", "ShedB", [-16, 0, -36], 0, colour="#96806a"), kit("office", "PortOffice", [30, 0, -30], 0),
             lamps("Lamps", [-58, 0, 20], 90, 9, 14, -5.5), fence("FenceSouth", [-64, 0, -54], 90, 32),
             trees("Trees", [[x, 0, z] for x, z in ((-62, -14), (-62, 4), (56, -40), (58, 14), (10, -52))])]
    return crane_level(name, start, yaw, loads, zones, world,
                       "Telescope the boom out and set both blocks down in the zone",
                       "Drive along the quay road to the pad by the container rows. The two "
                       "blocks are out of the resting boom's reach: after letting the hook go, "
                       "telescope the boom out ({KeyController.arrowBack_B}) for a longer reach. Lift both blocks "
                       "into the zone; its beacon goes out when the zone is full.", rewards(6))


STOP09 = [20, 0, 13.8]


def shared_zone(level, name, pos, yaw, target):
    """A kargosistem1 zone of a level whose zones count together up to `target` and then show
    the finish panel, the driving and crane controls hidden."""
    return zone("kargosistem1", name, pos, yaw, {
        "kargosayisi": target, "finish": "@HUD/FinishPanel", "arackontrol": "@%s/UI/DrivingControls" % level,
        "vinckontrol": "@%s/UI/CraneControls" % level, "canvas": "@%s/CraneUI" % level})


def level09():
    """The building site: two crates and a bundle of pipes, one into each of three zones that
    count together; the first zone's marker turns green while a crate stands in it."""
    name, start, yaw = "Level09", [20, 0, 45], 180
    site = Site(STOP09, yaw)
    loads = [("CrateA", "Cargo", site.at(20), site.facing(20)), ("Pipes", "kargo2", site.at(100), site.facing(100)),
             ("CrateB", "Cargo", site.at(-20), site.facing(-20))]
    zones = [shared_zone(name, "Zone%d" % (i + 1), site.at(a), site.facing(a), 3) for i, a in enumerate((60, 140, -60))]
    zones.append({"prefab": "target_marker", "name": "TargetMarker", "position": site.at(60),
                  "rotation": [0, site.facing(60), 0], "scale": [1.15, 1, 1.15]})
    world = [road("SiteRoad", [20, 0, 64], 180, 40), pad("Site", site.axis, (30, 30), "site"),
             kit("office", "BlockA", [-8, 0, 14], 90, colour="#c9c2b4"), kit("building", "BlockB", [-8, 0, -8], 90),
             kit("warehouse", "Store", [50, 0, -16], 270, colour="#8f9aa4"),
             kit("cabin", "CabinA", [40, 0, 30], 0, colour="#e0b040"), kit("cabin", "CabinB", [40, 0, 34], 0, colour="#e0b040"),
             containers("Skips", [-24, 0, 40], 0, 2, 1),
             fence("FenceWest", [2, 0, -22], 0, 10), fence("FenceSouth", [2, 0, -22], 90, 11),
             fence("FenceEast", [46, 0, -2], 0, 8),
             lamps("Lamps", [20, 0, 60], 180, 3, 14, 5.5),
             trees("Trees", [[x, 0, z] for x, z in ((-30, -30), (-36, 0), (-30, 30), (56, 40), (62, 10), (6, 54), (34, 56))])]
    return crane_level(name, start, yaw, loads, zones, world,
                       "Set down one load in each of the three zones",
                       "Drive down to the building site. Three zones count together: set the two "
                       "crates and the pipes down, one in each zone. A zone takes no more after a "
                       "crate; the blue marker turns green while a crate stands in it.", rewards(8))


CARGO_YARD = scene_file("cargo_yard")
HAULER = ("Truck", "Trailer", "ChaseCamera", "VehicleControls", "Views")  # the cargo yard's truck, trailer and views


def hauler(level, truck, trailer):
    """The cargo yard's truck (`truck` position) with its trailer (`trailer` position, shown late),
    its chase camera, driving controls and the two view buttons, which sit in the switchboard's
    row here."""
    parts = [rewrite(copy.deepcopy(o), set(HAULER) | {"Carrier"}, level) for o in CARGO_YARD["objects"] if o["name"] in HAULER]
    for o in parts:
        if o["name"] == "Truck":
            o["position"] = truck
            o.pop("overrides")  # the cargo yard's nearly empty tank
        if o["name"] == "Trailer":
            o["position"] = trailer
        if o["name"] == "Views":
            for view, x in zip(o["children"], (370, 530)):
                view["position"] = [x, 676, 0]  # right of the switchboard
        if o["name"] == "VehicleControls":
            o["overrides"]["FuelGauge"] = {"position": [860, 60, 0]}  # between the hand brake and the pedals
    return parts


def hidden(name, parts):
    """A group that a zone shows once the loads before it are in (kargosistem1's `finish`)."""
    return {"name": name, "active": False, "children": parts}


def countdown(minutes, seconds):
    return {"timeLimit": True, "minutes": minutes, "seconds": seconds}


PUSHED = 3.1  # metres the coupled truck pushes its trailer back in level 11's script before it stops


def level11():
    """The late trailer: it is brought up two seconds in; the truck backs under it and couples,
    which shows the load bay on its deck; the crane, already on site, lifts the block onto it."""
    name, at, yaw = "Level11", [0, 0, 0], 0
    site = Site(at, yaw)
    deck = site.at(90)
    first = {"atSite": True, "firstDone": "@%s/Trailer/LoadBay" % name,
             "firstHint": "Back the truck under the trailer with {S|the left trigger}; it couples when they meet"}
    parts = rig(name, at, yaw, leave=("OutsideCamera", "CabinCamera"), hint=first)
    ui = next(o for o in parts if o["name"] == "UI")
    next(c for c in ui["children"] if c["name"] == "DrivingControls")["active"] = False  # the carrier stays put
    # ... and the keys that drive the truck do not drive it off its site once its engine runs (as
    # in crane work, which lets it drive again when switched off).
    carrier = next(o for o in parts if o["name"] == "Carrier")
    carrier["overrides"]["."]["components"]["CarControllerCrane"]["blockCarController"] = False
    parts += hauler(name, ahead(deck, 0, 14 + PUSHED, 0.05), ahead(deck, 0, PUSHED, 0.05))
    trailer = next(o for o in parts if o["name"] == "Trailer")
    bay = zone("kargo", "Zone", [0, 1.65, 0], 0, {"kargosayisi": 1})  # on the deck
    trailer["children"] = [hidden("LoadBay", [bay])]
    loads = [("Block", "kaya", site.at(150), site.facing(150))]
    zones = [{"name": "Dispatch", "components": [{"type": "gecikme", "trailers": "@%s/Trailer" % name},
                                                 {"type": "sistem", "hedefyeri": "@%s/Trailer/LoadBay" % name}]}]
    world = [road("YardRoad", [7, 0, 44], 180, 56), pad("Yard", site.axis, (28, 34)),
             containers("StackA", [-22, 0, -12], 0, 3, 2), containers("StackB", [-22, 0, 14], 0, 3, 3),
             kit("warehouse", "Depot", [34, 0, -22], 270, colour="#7d8a96"), kit("cabin", "Gatehouse", [18, 0, 34], 270),
             lamps("Lamps", [7, 0, 38], 180, 3, 12, -5.5), fence("FenceSouth", [-30, 0, -34], 90, 15),
             trees("Trees", [[x, 0, z] for x, z in ((-40, -40), (-44, 20), (-30, 50), (54, 10), (48, 50), (50, -50))])]
    return crane_level(name, at, yaw, loads, zones, world,
                       "Couple the late trailer, then lift the block onto its deck",
                       "Drive the truck with " + KIT_TRUCK_KEYS + "\n\nThe trailer is brought up behind "
                       "the truck. Back the truck under it ({S or the down arrow|the left trigger}) until they "
                       "couple: the load bay on its deck lights up. Then start the carrier, switch crane work "
                       "on, set the outriggers, let the hook go and lift the block onto the trailer's deck. "
                       "TRUCK VIEW and CRANE VIEW choose what the camera follows.",
                       dict(rewards(9), Controller="@%s/VehicleControls" % name), parts, keys=AT_SITE_CRANE)


STOP14 = [40, 0, -18.8]


def level14():
    """The depot against the clock: two crates into the shared zones, which open the block's zone;
    the block in it finishes the level."""
    name, start, yaw = "Level14", [40, 0, -50], 0
    site = Site(STOP14, yaw)
    loads = [("CrateA", "Cargo", site.at(-30), site.facing(-30)), ("CrateB", "Cargo", site.at(30), site.facing(30)),
             ("Block", "kaya", site.at(110), site.facing(110))]
    block_zone = site.at(150)
    zones = [zone("kargosistem1", "Zone%d" % (i + 1), site.at(a), site.facing(a),
                  {"kargosayisi": 2, "finish": "@%s/BlockBay" % name}) for i, a in enumerate((-70, 70))]
    zones.append(hidden("BlockBay", [zone("kargo", "Zone", block_zone, site.facing(150), {"kargosayisi": 1}),
                                     {"prefab": "beacon", "name": "Beacon", "position": ahead(block_zone, 0, 2.4, 0, 2.4)}]))
    world = [road("DepotRoad", [40, 0, -70], 0, 38), pad("Depot", site.axis, (32, 28)),
             containers("StackA", [10, 0, -30], 0, 2, 3), containers("StackB", [10, 0, -6], 0, 2, 2),
             containers("StackC", [62, 0, 4], 0, 2, 3), kit("warehouse", "Hall", [40, 0, 26], 0, colour="#96806a"),
             kit("office", "Office", [60, 0, -44], 270), kit("cabin", "Cabin", [22, 0, 12], 0, colour="#e0b040"),
             lamps("Lamps", [40, 0, -64], 0, 3, 14, -5.5), fence("FenceWest", [0, 0, -62], 0, 22),
             trees("Trees", [[x, 0, z] for x, z in ((-10, -40), (-20, -10), (-14, 24), (-30, 40), (10, 50), (62, 44))])]
    return crane_level(name, start, yaw, loads, zones, world,
                       "Beat the clock: both crates into the zones, then the block",
                       "The clock runs from the start. Drive to the depot and set the two crates "
                       "down in the two zones; together they open the block's zone, marked by its "
                       "beacon. Set the block down there before the time runs out.",
                       dict(rewards(10), **countdown(3, 59)))


STOP15 = [-40, 0, 23.8]


def level15():
    """Everything together, against the clock: two crates and the pipes into three shared zones,
    which open the far zone; the boom telescoped out for the two blocks beyond the first circle."""
    name, start, yaw = "Level15", [-40, 0, 55], 180
    site = Site(STOP15, yaw)
    reach = HOOK_REACH + 3.4
    loads = [("CrateA", "Cargo", site.at(-30), site.facing(-30)), ("Pipes", "kargo2", site.at(30), site.facing(30)),
             ("CrateB", "Cargo", site.at(110), site.facing(110)),
             ("BlockA", "kaya", site.at(100, reach), site.facing(100)), ("BlockB", "kaya", site.at(60, reach), site.facing(60))]
    zones = [zone("kargosistem1", "Zone%d" % (i + 1), site.at(a), site.facing(a),
                  {"kargosayisi": 3, "finish": "@%s/BlockBay" % name}) for i, a in enumerate((-70, 70, 150))]
    far = site.at(-5, reach)  # the blocks come down side by side in it, at -10 and 0 degrees
    zones.append(hidden("BlockBay", [
        zone("kargox", "Zone", far, site.facing(-5), {"kargosayisi": 2, "myPrefab": "@%s/BlockBay/Beacon" % name}),
        {"prefab": "beacon", "name": "Beacon", "position": ahead(far, 0, 2.4, 0, 2.4)}]))
    zones.append({"prefab": "target_marker", "name": "TargetMarker", "position": site.at(-70),
                  "rotation": [0, site.facing(-70), 0], "scale": [1.15, 1, 1.15]})
    world = [road("HarbourRoad", [-40, 0, 68], 180, 40), pad("Wharf", site.axis, (36, 32)),
             water("Harbour", [60.8, 0, 0], (17.6, 139), 90),
             containers("RowA", [-66, 0, 40], 0, 2, 3), containers("RowB", [-66, 0, 0], 0, 2, 3),
             containers("RowC", [-20, 0, -12], 90, 5, 2), containers("RowD", [0, 0, 20], 0, 3, 3),
             containers("RowE", [30, 0, -20], 0, 6, 2),
             kit("warehouse", "Warehouse", [-8, 0, 52], 90, colour="#7d8a96"), kit("office", "Office", [20, 0, -44], 0),
             lamps("Lamps", [-40, 0, 64], 180, 3, 14, 5.5), fence("FenceSouth", [-68, 0, -40], 90, 26),
             trees("Trees", [[x, 0, z] for x, z in ((40, 50), (44, 30), (10, 60), (-30, -50), (-50, -56))])]
    return crane_level(name, start, yaw, loads, zones, world,
                       "The last job: every load in its zone before the clock runs out",
                       "The clock runs from the start. Drive to the wharf and set up. Set the two "
                       "crates and the pipes down in the three blue zones; together they open the "
                       "far zone. Telescope the boom out for the two blocks beyond them and set "
                       "both down in the far zone before the time runs out.",
                       dict(rewards(12), **countdown(4, 59)))


LEVELS = {3: level03, 6: level06, 9: level09, 11: level11, 14: level14, 15: level15}
