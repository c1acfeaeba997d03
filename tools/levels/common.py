"""Helpers the level modules share: the level's manager and info, the parking bay and its
triggers, cones, kerb walls round the world, the ground, and the scene's shared objects and HUD.
Every helper returns plain scene-file objects (dicts), so a level is one tree of them."""
import json
import math
import pathlib

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
HUD = "HUD"
KEYS = "@Keys:KeyController"


def scene_file(name):
    return json.loads((CONTENT / "scenes" / (name + ".json")).read_text())


def rewrite(value, moved, root):
    """References to objects moved under `root` get its name in front."""
    if isinstance(value, str) and value.startswith("@") and value[1:].split("/")[0].split(":")[0] in moved:
        return "@" + root + "/" + value[1:]
    if isinstance(value, list):
        return [rewrite(v, moved, root) for v in value]
    if isinstance(value, dict):
        return {k: rewrite(v, moved, root) for k, v in value.items()}
    return value


def manager(level, fields):
    """The level's manager: the shared panels, its own marking, help and controls."""
    f = {"FinishMenu": "@HUD/FinishPanel", "TimerCountMen": "@HUD/ParkingCountdown", "FailedMenu": "@HUD/FailPanel",
         "CountDownText": "@HUD/ParkingCountdown/Digit:Text", "CollistionCountText": "@HUD/Collisions/Count:Text",
         "FinishScoreText": "@HUD/FinishPanel/Reward:Text", "Helper": "@%s/Info/Help" % level,
         "AlarmSound": "@%s/Manager/Alarm:AudioSource" % level, "star1": "@HUD/FinishPanel/OneStar",
         "star2": "@HUD/FinishPanel/TwoStars", "star3": "@HUD/FinishPanel/ThreeStars", "clipSucces": "success",
         "clipLost": "lost", "TimeDownMenu": "@HUD/LevelCountdown", "bestTime": "@HUD/FinishPanel/BestTime:Text",
         "currentTime": "@HUD/FinishPanel/CurrentTime:Text", "_text": "@HUD/LevelCountdown/Time:Text"}
    f.update(fields)
    return {"name": "Manager", "tag": "Manager", "components": [dict(type="ParkingManager", **f)],
            "children": [{"name": "Alarm", "components": [{"type": "AudioSource", "clip": "error", "playOnAwake": False}]}]}


def info(objective, help_text):
    """The level's objective line and its help overlay. The help names keys as {Type.field} (the
    key bound now, or the pad's control) and {keys|pad}; its paragraphs are broken into lines that
    fit the overlay."""
    return {"prefab": "level_info", "name": "Info", "overrides": {
        "Objective": {"components": {"Text": {"text": objective}}},
        "Help/Body": {"components": {"KeyPrompt": {"format": wrap(help_text, HELP_WIDTH, HELP_FONT)}}}}}


HELP_WIDTH, HELP_FONT = 900, 19  # the help overlay's text box (content/prefabs/level_info.json)
ROOM = 0.95  # of a line's width, measured with the longer of the keys and the pad's controls: the
# rest is kept for keys that the player binds to longer names
# A letter's advance in the UI font (DejaVu Sans), in font sizes; as the layout test estimates it.
LOWER = [0.526, 0.545, 0.472, 0.545, 0.529, 0.302, 0.545, 0.544, 0.239, 0.239, 0.497, 0.239, 0.837,
         0.544, 0.526, 0.545, 0.545, 0.353, 0.448, 0.337, 0.544, 0.508, 0.703, 0.508, 0.508, 0.451]
UPPER = [0.588, 0.589, 0.600, 0.661, 0.543, 0.494, 0.666, 0.646, 0.253, 0.253, 0.563, 0.479, 0.741,
         0.643, 0.676, 0.518, 0.676, 0.597, 0.545, 0.525, 0.629, 0.588, 0.849, 0.589, 0.525, 0.589]
CONTROLS = {a["action"]: a for g in json.loads((CONTENT / "config.json").read_text())["controls"]["groups"]
            for a in g["actions"]}


def shown(token):
    """The longest a {...} token reads: either side of a {keys|pad} choice, or an action's key
    as the scenes bind it (a chord with its held key) or its pad control."""
    if "|" in token:
        return max(token.split("|"), key=text_width)
    a = CONTROLS.get(token)
    if not a:
        return "{" + token + "}"
    key = a["default"] if "with" not in a else CONTROLS[a["with"]]["default"] + " + " + a["default"]
    return max(key, a.get("pad", ""), key=text_width)


def text_width(text):
    """`text` in font sizes, with its tokens as they read."""
    out, rest = 0.0, text
    while "{" in rest and "}" in rest[rest.index("{"):]:
        head, _, tail = rest.partition("{")
        token, _, rest = tail.partition("}")
        out += text_width(head) + text_width(shown(token))
    for c in rest:
        out += LOWER[ord(c) - 97] if "a" <= c <= "z" else UPPER[ord(c) - 65] if "A" <= c <= "Z" else \
            0.547 if c.isdigit() else 0.72 if c == "+" else 0.55 if ord(c) > 127 else 0.30
    return out


def wrap(text, width, size):
    """`text` with each paragraph broken at spaces into lines of at most ROOM x `width` canvas
    units in a font of `size` (never inside a {...} token)."""
    lines = []
    for paragraph in text.split("\n"):
        line = ""
        for word in words(paragraph):
            if line and text_width(line + " " + word) * size > ROOM * width:
                lines.append(line)
                line = word
            else:
                line = line + " " + word if line else word
        lines.append(line)
    return "\n".join(lines)


def words(paragraph):
    """The paragraph's words, a {...} token with spaces in it kept whole."""
    out, depth = [""], 0
    for c in paragraph:
        depth += (c == "{") - (c == "}")
        if c == " " and depth == 0:
            out.append("")
        else:
            out[-1] += c
    return [w for w in out if w]


def trigger(name, spot, pos, size):
    return {"name": name, "position": pos, "collider": {"type": "box", "size": size, "trigger": True},
            "components": [{"type": "ParkingTrigger", "spot": spot}]}


def bay(pos, yaw=0, front=3.5, rear=-3.5, width=4.0, slack=0.8, sides=(1.225, 0.55)):
    """The parking bay at the vehicle's target pose `pos` (heading `yaw` degrees): the marking
    from its nose at `front` to its tail at `rear` (metres along its length) and `width` wide, and
    the six triggers in the vehicle's own frame. Each trigger reaches `slack` metres inside the
    vehicle's outline, so the vehicle may stand that far off in any direction; `sides` are the
    half widths of what the front and the rear corners catch (the cab; the chassis or a trailer)."""
    length, mid = front - rear, (front + rear) / 2
    y, h = 1.3, 1.6  # catches the chassis, the cab and a trailer's deck

    def corner(n, x_side, z_end, half):
        inner = half - slack
        return trigger("Corner%d" % n, "corner%d" % n, [x_side * (inner + 0.5), y, z_end], [1.0, h, 1.0])
    line = {"color": "#ffd23f"}
    return {"name": "Bay", "position": pos, "rotation": [0, yaw, 0], "children": [
        {"name": "Slab", "position": [0, 0.012, mid], "scale": [width + 1.0, 0.02, length + 1.6], "mesh": "box",
         "material": {"color": "#3a3d42", "texture": "asphalt", "tiling": [2, length / 4]}},
        {"name": "Marking", "position": [0, 0.025, mid], "scale": [width / 10, 1, length / 10], "mesh": "plane",
         "material": {"color": "#ffffff"}},
        {"name": "LineLeft", "position": [-width / 2 - 0.1, 0.03, mid], "scale": [0.15, 0.02, length + 0.6],
         "mesh": "box", "material": line},
        {"name": "LineRight", "position": [width / 2 + 0.1, 0.03, mid], "scale": [0.15, 0.02, length + 0.6],
         "mesh": "box", "material": line},
        {"name": "StopLine", "position": [0, 0.03, front + 0.45], "scale": [width + 0.35, 0.02, 0.3], "mesh": "box",
         "material": line},
        corner(1, -1, front - 1.2, sides[0]), corner(2, 1, front - 1.2, sides[0]),
        corner(3, 1, rear + 0.8, sides[1]), corner(4, -1, rear + 0.8, sides[1]),
        trigger("Front", "front", [0, y, front - slack + 0.5], [1.6, h, 1.0]),
        trigger("Back", "back", [0, y, rear + slack - 0.5], [1.6, h, 1.0])]}


def cones(points):
    return {"name": "Cones", "children": [{"prefab": "traffic_cone", "name": "Cone%d" % i, "position": p}
                                          for i, p in enumerate(points)]}


def ground(size, length=None):
    """Grass of `size` by `length` metres (x by z; square without `length`) with its collider,
    centred on the level's origin."""
    length = length or size
    return {"name": "Ground", "children": [
        {"name": "Grass", "scale": [size / 10, 1, length / 10], "mesh": "plane",
         "material": {"color": "#ffffff", "texture": "grass", "tiling": [size / 3.5, length / 3.5]}},
        {"name": "Collider", "position": [0, -0.5, 0], "collider": {"type": "box", "size": [size, 1, length]}}]}


# Kerb walls stand this much further out than a level's start needs, in metres: the follow cameras
# hang up to 24 m behind their vehicle, and a camera outside the walls sees them fill the screen.
CAMERA_ROOM = 12


def bounds(half, half_z=None):
    """Kerb walls round the rectangle of `half` metres each side of the origin across (x) and
    `half_z` along (z; as across without it): no vehicle leaves it."""
    half_z = half_z or half

    def wall(name, pos, scale):
        return {"name": name, "position": pos, "scale": scale, "mesh": "box",
                "material": {"color": "#a7abb0"}, "collider": {"type": "box"}}
    return {"name": "Bounds", "children": [
        wall("WallNorth", [0, 0.65, half_z - 0.4], [2 * half, 1.3, 0.8]),
        wall("WallSouth", [0, 0.65, -half_z + 0.4], [2 * half, 1.3, 0.8]),
        wall("WallEast", [half - 0.4, 0.65, 0], [0.8, 1.3, 2 * half_z - 1.6]),
        wall("WallWest", [-half + 0.4, 0.65, 0], [0.8, 1.3, 2 * half_z - 1.6])]}


def shared(yard):
    """The objects every level uses, at the top of the scene: the first-run seeding (first, so the
    store holds its defaults before anything reads it), the sun and the key bindings."""
    kept = [o for o in yard["objects"] if o["name"] in ("Sun", "Keys")]
    seed = {"type": "FirstRunSetup", "startingCoins": 1000}  # as the menus seed it
    return [{"name": "FirstRun", "components": [seed]}] + kept


def hud(levels):
    """The HUD over every level of `levels` (their root names)."""
    # The banner stays off while the level is played (it would cover the driving buttons) and shows
    # over the finish and fail panels, whose buttons show the interstitial before the next level.
    adverts = [{"type": "banner"}, {"type": "ReklamInterstitial"},
               {"type": "BannerOnPanels", "bannerAd": "@%s:banner" % HUD,
                "panels": ["@%s/FinishPanel" % HUD, "@%s/FailPanel" % HUD]}]
    return {"name": HUD, "components": adverts, "children": [
        # A column right of the switchboard's row and left of the crane buttons, so both kinds of
        # level keep their own controls clear.
        {"prefab": "elapsed_time", "name": "ElapsedTime", "position": [885, 695, 0]},
        {"prefab": "level_countdown", "name": "LevelCountdown", "position": [885, 650, 0]},
        {"prefab": "money_readout", "name": "Money", "position": [885, 605, 0]},
        {"prefab": "parking_countdown", "name": "ParkingCountdown", "position": [640, 470, 0]},
        {"name": "Collisions", "position": [885, 560, 0], "components": [
            {"type": "Image", "sprite": "rounded_rectangle", "size": [180, 40], "cornerRadius": 10,
             "color": "#1f2a38d9", "raycastTarget": False}],
         "children": [
             {"name": "Label", "position": [-30, 0, 0], "components": [
                 {"type": "Text", "text": "Collisions", "fontSize": 20, "color": "#f4f1e8", "size": [120, 40]}]},
             {"name": "Count", "position": [58, 0, 0], "components": [
                 {"type": "Text", "text": "0", "fontSize": 24, "color": "#ff8a7a", "size": [50, 40]}]}]},
        # F1 or the ? shows the level's own help and pauses the game while it is up.
        {"prefab": "help_button", "name": "HelpButton", "position": [1245, 280, 0], "overrides": {".": {"components": {
            "HelpOverlay": {"overlays": ["@%s/Info/Help" % level for level in levels]}}}}},
        {"prefab": "finish_panel", "name": "FinishPanel"},
        {"prefab": "fail_panel", "name": "FailPanel"},
        # The adverts a level shows (the fuel menu's rewarded clip) cover the level and its panels;
        # the pause menu still comes over them.
        {"prefab": "ad_overlay", "name": "Ads"},
        {"prefab": "pause_menu", "name": "PauseMenu"}]}


def span(start, end):
    """The centre, heading (0 along z, 90 along x) and length of a straight run from `start` to
    `end` ([x, z], along one axis)."""
    (x0, z0), (x1, z1) = start, end
    along_x = abs(x1 - x0) > abs(z1 - z0)
    return [(x0 + x1) / 2, 0, (z0 + z1) / 2], 90 if along_x else 0, abs(x1 - x0) if along_x else abs(z1 - z0)


def kit(prefab, name, pos, yaw=0, scale=None, color=None, overrides=None):
    """A world kit prefab placed on the ground at `pos`, facing `yaw` degrees."""
    o = {"prefab": prefab, "name": name, "position": pos}
    if yaw:
        o["rotation"] = [0, yaw, 0]
    if scale:
        o["scale"] = scale
    if color:
        o["material"] = {"color": color}
    if overrides:
        o["overrides"] = overrides
    return o


def road(name, start, end):
    """A straight two-lane road, 8 m wide, with its markings."""
    pos, yaw, length = span(start, end)
    return kit("world_road", name, pos, yaw, [1, 1, length / 10])


def apron(name, pos, size):
    """Plain asphalt of `size` [x, z] metres round `pos` [x, z] (where roads meet, yards)."""
    return kit("world_road_crossing", name, [pos[0], 0, pos[1]], 0, [size[0] / 8, 1, size[1] / 8])


def pad(name, pos, size, gravel=False):
    """Concrete slabs (or a gravel work site) of `size` [x, z] metres."""
    unit = 20 if gravel else 10
    return kit("world_site" if gravel else "world_pad", name, [pos[0], 0, pos[1]], 0, [size[0] / unit, 1, size[1] / unit])


def kerb(name, start, end):
    """A concrete kerb whose collider stops the wheels."""
    pos, yaw, length = span(start, end)
    return kit("world_kerb", name, pos, yaw, [1, 1, length / 10])


def fence_line(name, start, end):
    """Mesh fence panels, 4 m each, from `start` to `end` along one axis."""
    pos, yaw, length = span(start, end)
    n = max(1, int(round(length / 4)))
    panels = [kit("world_fence", "Panel%d" % i, turned([0, 0, -length / 2 + 2 + 4 * i], yaw), 90 - yaw)
              for i in range(n)]
    return {"name": name, "position": pos, "children": panels}


def building(name, pos, yaw=0, kind="world_building", color=None):
    """A building of the world kit (world_building, world_warehouse, world_office, world_cabin)."""
    return kit(kind, name, pos, yaw, color=color)


def container(name, pos, yaw=0, color="#2f5f9e"):
    """A 6 m shipping container; `pos` is its floor's centre (stack at y = 2.6 each)."""
    return kit("world_container", name, pos, yaw, color=color)


def tree(name, pos, size=1.0, turn=0):
    return kit("world_tree", name, pos, turn, [size, size, size])


def lamp(name, pos, yaw=0, lit=False):
    """A street lamp, its arm towards `yaw`; `lit` lights the ground under it (light few)."""
    return kit("world_lamp", name, pos, yaw, overrides={"Light": {"active": True}} if lit else None)


def tank(name, pos, width=2.2, height=3.2, color="#dfe3e6"):
    """A standing tank `width` across and `height` tall, at `pos` [x, z]."""
    return {"name": name, "position": [pos[0], height / 2, pos[1]], "scale": [width, height / 2, width],
            "mesh": "tank", "material": {"color": color}, "collider": {"type": "box", "size": [1, 2, 1]}}


def group(name, children):
    return {"name": name, "children": children}


def turned(offset, yaw):
    """`offset` [x, y, z] in a frame turned `yaw` degrees about y, in the parent's frame."""
    a = math.radians(yaw)
    x, y, z = offset
    return [x * math.cos(a) + z * math.sin(a), y, -x * math.sin(a) + z * math.cos(a)]


def moved(pos, offset, yaw):
    return [round(p + o, 4) for p, o in zip(pos, turned(offset, yaw))]


# Where the flatbed trailer stands behind the truck when its kingpin sits on the coupling point.
TRAILER_BEHIND = [0, -0.05, -6.7]


def truck(level, pos, yaw=0, camera=([-6.5, 4.8, -11], [13, 24, 0])):
    """The player's truck (tagged "Player"), engine running, with its follow camera."""
    eye, look = camera
    return {"prefab": "truck", "name": "Truck", "tag": "Player", "position": pos, "rotation": [0, yaw, 0],
            "overrides": {".": {"components": {"CarControllerTruck": {"keyControllerScript": KEYS, "keyHorn_Bool": True}}},
                          "EngineSound": {"components": {"AudioSource": {"playOnAwake": True}}}},
            "children": [{"name": "FollowCamera", "position": eye, "rotation": look, "components": [
                {"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.2, "farClipPlane": 500},
                {"type": "AudioListener"}]}]}


def coupled_trailer(level, truck_pos, yaw=0):
    """The flatbed trailer coupled to the level's truck from the start: its joint already holds the
    truck's body and its stand is up. Without a switchboard the coupling key does nothing, so it
    stays coupled for the level."""
    body = "@%s/Truck:RigidBody" % level
    return {"prefab": "flatbed_trailer", "name": "Trailer", "position": moved(truck_pos, TRAILER_BEHIND, yaw),
            "rotation": [0, yaw, 0], "overrides": {
                ".": {"components": {
                    "ConfigurableJoint": {"connectedBody": body},
                    "Trailer": {"keyControllerScript": KEYS, "pointTruck": "@%s/Truck/CouplingPoint" % level,
                                "truck": body, "key_joinTrailer_Bool": False, "motorTrailer": 0.01}}},
                "LandingStand": {"position": [0, 0.55, 3.3]}}}


# Ground a player drives on, by prefab: its size (x, z) in metres at scale 1. A bay's slab is a
# box whose scale is its size.
SURFACES = {"world_road": (8, 10), "world_road_crossing": (8, 8), "world_pad": (10, 10), "world_site": (20, 20),
            "fuel_station": (12, 16)}
# Props that must stand off that ground, with the metres they keep from it (a tree's crown, a
# lamp's pole).
PROPS = {"world_tree": 1.6, "world_lamp": 0.5}


def frames(o, origin=(0.0, 0.0), yaw=0.0, scale=(1.0, 1.0)):
    """`o` and every object below it, each with its place [x, z] in the level, heading and scale."""
    x, _, z = turned([scale[0] * o.get("position", [0, 0, 0])[0], 0, scale[1] * o.get("position", [0, 0, 0])[2]], yaw)
    place, heading = (origin[0] + x, origin[1] + z), yaw + o.get("rotation", [0, 0, 0])[1]
    own = o.get("scale", [1, 1, 1])
    size = (scale[0] * own[0], scale[1] * own[2])
    yield o, place, heading, size
    for child in o.get("children", []):
        yield from frames(child, place, heading, size)


def ground_rects(level):
    """The driven ground of `level` as rectangles (centre x, centre z, half x, half z)."""
    out = []
    for o, (x, z), heading, (sx, sz) in frames(level):
        if o.get("prefab") in SURFACES:
            w, d = SURFACES[o["prefab"]]
            w, d = w * sx, d * sz
        elif o.get("name") == "Slab" and o.get("mesh") == "box":
            w, d = sx, sz
        else:
            continue
        if round(heading) % 180:
            w, d = d, w
        out.append((x, z, w / 2, d / 2))
    return out


def keep_clear(level):
    """`level` without the trees and lamps that would stand on a road, an apron, a pad, a bay or
    the fuel station's forecourt: the roadside dressing runs past them."""
    rects = ground_rects(level)
    blocked = set()
    for o, (x, z), _, (sx, _) in frames(level):
        margin = PROPS.get(o.get("prefab"))
        if margin is not None and any(abs(x - cx) < hx + margin * sx and abs(z - cz) < hz + margin * sx
                                      for cx, cz, hx, hz in rects):
            blocked.add(id(o))

    def pruned(o):
        if "children" not in o:
            return o
        return dict(o, children=[pruned(c) for c in o["children"] if id(c) not in blocked])
    return pruned(level)
