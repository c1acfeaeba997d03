"""Helpers the level modules share: the level's manager and info, the parking bay and its
triggers, cones, kerb walls round the world, the ground, and the scene's shared objects and HUD.
Every helper returns plain scene-file objects (dicts), so a level is one tree of them."""
import json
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
    return {"prefab": "level_info", "name": "Info", "overrides": {
        "Objective": {"components": {"Text": {"text": objective}}},
        "Help/Body": {"components": {"Text": {"text": help_text}}}}}


def trigger(name, spot, pos, size):
    return {"name": name, "position": pos, "collider": {"type": "box", "size": size, "trigger": True},
            "components": [{"type": "ParkingTrigger", "spot": spot}]}


def bay(pos):
    """The parking bay at the truck's target pose; triggers in the truck's own frame (the truck's
    cab and bumper in front, the box trailer's rear behind)."""
    return {"name": "Bay", "position": pos, "children": [
        {"name": "Marking", "position": [0, 0.02, -3.7], "scale": [0.36, 1, 1.6], "mesh": "plane",
         "material": {"color": "#ffffff"}},
        {"name": "Slab", "position": [0, 0.01, -3.7], "scale": [0.5, 1, 1.8], "mesh": "plane",
         "material": {"color": "#3a3d42", "texture": "asphalt", "tiling": [3, 9]}},
        {"name": "LineLeft", "position": [-1.9, 0.03, -3.7], "scale": [0.15, 0.02, 16.2], "mesh": "box",
         "material": {"color": "#ffd23f"}},
        {"name": "LineRight", "position": [1.9, 0.03, -3.7], "scale": [0.15, 0.02, 16.2], "mesh": "box",
         "material": {"color": "#ffd23f"}},
        {"name": "StopLine", "position": [0, 0.03, 4.35], "scale": [3.95, 0.02, 0.3], "mesh": "box",
         "material": {"color": "#ffd23f"}},
        trigger("Corner1", "corner1", [-0.9, 1.6, 2.2], [1.0, 1.6, 1.6]),
        trigger("Corner2", "corner2", [0.9, 1.6, 2.2], [1.0, 1.6, 1.6]),
        trigger("Corner3", "corner3", [0.9, 1.4, -10.0], [1.0, 1.6, 1.6]),
        trigger("Corner4", "corner4", [-0.9, 1.4, -10.0], [1.0, 1.6, 1.6]),
        trigger("Front", "front", [0, 1.0, 3.3], [1.6, 1.0, 0.9]),
        trigger("Back", "back", [0, 1.4, -10.6], [1.6, 1.6, 0.9])]}


def cones(points):
    return {"name": "Cones", "children": [{"prefab": "traffic_cone", "name": "Cone%d" % i, "position": p}
                                          for i, p in enumerate(points)]}


def ground(size):
    """Grass of `size` metres square with its collider, centred on the level's origin."""
    return {"name": "Ground", "children": [
        {"name": "Grass", "scale": [size / 10, 1, size / 10], "mesh": "plane",
         "material": {"color": "#ffffff", "texture": "grass", "tiling": [size / 3.5, size / 3.5]}},
        {"name": "Collider", "position": [0, -0.5, 0], "collider": {"type": "box", "size": [size, 1, size]}}]}


def bounds(half):
    """Kerb walls round the square of `half` metres each side of the origin: no vehicle leaves it."""
    side, length = half - 0.4, 2 * half

    def wall(name, pos, scale):
        return {"name": name, "position": pos, "scale": scale, "mesh": "box",
                "material": {"color": "#a7abb0"}, "collider": {"type": "box"}}
    return {"name": "Bounds", "children": [
        wall("WallNorth", [0, 0.65, side], [length, 1.3, 0.8]),
        wall("WallSouth", [0, 0.65, -side], [length, 1.3, 0.8]),
        wall("WallEast", [side, 0.65, 0], [0.8, 1.3, length - 1.6]),
        wall("WallWest", [-side, 0.65, 0], [0.8, 1.3, length - 1.6])]}


def shared(yard):
    """The objects every level uses, at the top of the scene: the first-run seeding (first, so the
    store holds its defaults before anything reads it), the sun and the key bindings."""
    kept = [o for o in yard["objects"] if o["name"] in ("Sun", "Keys")]
    seed = {"type": "FirstRunSetup", "startingCoins": 1000}  # as the menus seed it
    return [{"name": "FirstRun", "components": [seed]}] + kept


def hud():
    return {"name": HUD, "children": [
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
        {"name": "HelpButton", "position": [1245, 280, 0], "components": [
            {"type": "Image", "sprite": "circle", "size": [52, 52], "color": "#1f2a38d9"},
            {"type": "Button", "normalColor": "#ffffff", "pressedColor": "#ffc850",
             "onClick": "@HUD/HelpButton:Success.ActiveHelper"},
            {"type": "Success"},
            {"type": "KeyShortcut", "key": "F1", "onPress": "@HUD/HelpButton:Success.ActiveHelper"}],
         "children": [{"name": "Label", "components": [
             {"type": "Text", "text": "?", "fontSize": 30, "color": "#f4f1e8", "size": [52, 52]}]}]},
        {"prefab": "finish_panel", "name": "FinishPanel"},
        {"prefab": "fail_panel", "name": "FailPanel"},
        {"prefab": "pause_menu", "name": "PauseMenu"}]}


def static(name, pos, mesh, scale=None, rotation=None, color=None, collider=True):
    """A placed model that vehicles bump into (a box collider over the mesh's bounds)."""
    o = {"name": name, "position": pos, "mesh": mesh}
    if scale:
        o["scale"] = scale
    if rotation is not None:
        o["rotation"] = [0, rotation, 0]
    if color:
        o["material"] = {"color": color}
    if collider:
        o["collider"] = {"type": "box"}
    return o


def slab(name, pos, size, texture="asphalt", color="#ffffff", y=0.01):
    """A flat paved area of `size` [x, z] metres (drawn only: the ground carries the wheels)."""
    return {"name": name, "position": [pos[0], y, pos[1]], "scale": [size[0], 0.02, size[1]], "mesh": "box",
            "material": {"color": color, "texture": texture, "tiling": [max(1, size[0] / 4.5), max(1, size[1] / 4.5)]}}


def road(name, start, end, width=9.0):
    """A straight asphalt road from `start` to `end` ([x, z], along one axis) with dashed centre
    marks and white edge lines."""
    (x0, z0), (x1, z1) = start, end
    along_x = abs(x1 - x0) > abs(z1 - z0)
    length = abs(x1 - x0) if along_x else abs(z1 - z0)
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    size = [length, width] if along_x else [width, length]
    children = [slab("Asphalt", [0, 0], size)]
    marks = int(length // 8)
    for i in range(marks):
        t = -length / 2 + 4 + 8 * i
        p, s = ([t, 0.021, 0], [3.5, 0.004, 0.2]) if along_x else ([0, 0.021, t], [0.2, 0.004, 3.5])
        children.append({"name": "Dash%d" % i, "position": p, "scale": s, "mesh": "box", "material": {"color": "#f2efe6"}})
    for side, edge in (("L", -1), ("R", 1)):
        off = edge * (width / 2 - 0.35)
        p, s = ([0, 0.021, off], [length, 0.004, 0.15]) if along_x else ([off, 0.021, 0], [0.15, 0.004, length])
        children.append({"name": "Edge" + side, "position": p, "scale": s, "mesh": "box", "material": {"color": "#f2efe6"}})
    return {"name": name, "position": [cx, 0, cz], "children": children}


def kerb(name, start, end):
    """A low concrete kerb from `start` to `end` ([x, z], along one axis), with its collider."""
    (x0, z0), (x1, z1) = start, end
    along_x = abs(x1 - x0) > abs(z1 - z0)
    length = abs(x1 - x0) if along_x else abs(z1 - z0)
    scale = [length, 0.25, 0.3] if along_x else [0.3, 0.25, length]
    return {"name": name, "position": [(x0 + x1) / 2, 0.125, (z0 + z1) / 2], "scale": scale, "mesh": "box",
            "material": {"color": "#c9c6bd", "texture": "checker", "tiling": [max(1, length / 2), 1]},
            "collider": {"type": "box"}}


def fence_line(name, start, end):
    """Mesh fence panels (4 m each) from `start` to `end` along one axis, with one collider."""
    (x0, z0), (x1, z1) = start, end
    along_x = abs(x1 - x0) > abs(z1 - z0)
    length = abs(x1 - x0) if along_x else abs(z1 - z0)
    n = max(1, int(round(length / 4)))
    panels = []
    for i in range(n):
        t = -length / 2 + 2 + 4 * i
        panels.append({"name": "Panel%d" % i, "position": [t, 0, 0] if along_x else [0, 0, t],
                       "rotation": [0, 0 if along_x else 90, 0], "mesh": "fence"})
    wall = {"name": "Collider", "position": [0, 1, 0],
            "collider": {"type": "box", "size": [length, 2, 0.2] if along_x else [0.2, 2, length]}}
    return {"name": name, "position": [(x0 + x1) / 2, 0, (z0 + z1) / 2], "children": panels + [wall]}


def building(name, pos, rotation=0):
    """A brick workshop, 12 x 8 m, 6.6 m to the ridge."""
    o = static(name, pos, "building", rotation=rotation, collider=False)
    o["collider"] = {"type": "box", "size": [12.3, 6.6, 8.3], "center": [0, 3.3, 0]}
    return o


def container(name, pos, rotation=0, color="#2f5f9e"):
    """A 6 m shipping container (2.4 x 2.6 x 6); `pos` is its floor's centre."""
    return static(name, [pos[0], pos[1] + 1.3, pos[2]], "container#container", [2.4, 2.6, 6], rotation, color)


def tree(name, pos, size=1.0, turn=0):
    return {"name": name, "position": pos, "rotation": [0, turn, 0], "scale": [size, size, size], "mesh": "tree"}


def lamp(name, pos, rotation=0):
    return {"prefab": "lamp_post", "name": name, "position": pos, "rotation": [0, rotation, 0]}


def tank(name, pos, radius=2.2, height=3.2, color="#dfe3e6"):
    return static(name, [pos[0], height / 2, pos[1]], "tank", [radius, height / 2, radius], color=color)


def group(name, children):
    return {"name": name, "children": children}
