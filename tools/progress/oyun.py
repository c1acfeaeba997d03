#!/usr/bin/env python3
"""Writes content/scenes/oyun.json, the game scene: every level under a root of its own (LEVELS,
in level order), the shared ground, keys and HUD at the top. The crane level is the crane yard
(content/scenes/crane_yard.json) moved under its root, so run this again after the yard changes.
A level is a root object with its own tagged "Manager" (a ParkingManager), its camera, its
vehicles and a "level_info" prefab whose objective line and help text are overrides."""
import json
import pathlib

CONTENT = pathlib.Path(__file__).resolve().parents[2] / "content"
SHARED = {"Sun", "Ground", "GroundCollider", "Keys"}  # kept at the top of the scene
HUD = "HUD"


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


def parking_level():
    name = "ParkingLevel"
    lane = [[x, 0, z] for z in range(-36, 4, 4) for x in (-23.2, -16.8)]
    return {"name": name, "children": [
        {"prefab": "truck", "name": "Truck", "tag": "Player", "position": [-20, 0.05, -45],
         "overrides": {".": {"components": {"CarControllerTruck": {"keyControllerScript": "@Keys:KeyController",
                                                                   "keyHorn_Bool": True}}},
                       "EngineSound": {"components": {"AudioSource": {"playOnAwake": True}}}},
         "children": [
             {"prefab": "box_trailer", "name": "BoxTrailer", "position": [0, 1.3, -1.9]},
             {"name": "TrailerBody", "tag": "Trailer", "position": [0, 2.75, -5.9],
              "collider": {"type": "box", "size": [2.5, 2.6, 10]}},
             {"name": "FollowCamera", "position": [-7.5, 6.5, -17], "rotation": [14, 22, 0],
              "components": [{"type": "Camera", "fieldOfView": 60, "nearClipPlane": 0.2, "farClipPlane": 500},
                             {"type": "AudioListener"}]}]},
        bay([-20, 0, -4]),
        cones(lane + [[-20 + x, 0, 6] for x in (-1.6, 0, 1.6)]),
        manager(name, {"Controller": "@%s/Controls" % name, "ParkRenderer": "@%s/Bay/Marking:MeshRenderer" % name,
                       "timeLimit": True, "minutes": 3, "seconds": 0}),
        {"prefab": "driving_controls", "name": "Controls"},
        info("Park the truck and its trailer inside the white bay",
             "Drive: W/S or the arrow keys, A/D to steer, Space hand brake, B horn.\n\n"
             "Drive up the lane between the cones and stop with the whole truck and trailer "
             "on the white bay. Stand still for four seconds while the count runs 3, 2, 1, 0.\n\n"
             "No collision earns three stars, one two, two one; the fourth collision loses the "
             "level. The clock at the top counts down to the time limit.")]}


def crane_level():
    name = "CraneLevel"
    yard = json.loads((CONTENT / "scenes" / "crane_yard.json").read_text())
    moved = [o for o in yard["objects"] if o["name"] not in SHARED]
    names = {o["name"] for o in moved}
    children = [rewrite(o, names, name) for o in moved]
    children.append(manager(name, {"Controller": "@%s/UI/DrivingControls" % name}))
    children.append(info("Start the carrier, set up the crane and lift the cargo",
                         "Start the carrier with its engine button and drive to the crates.\n\n"
                         "K switches crane work on. Outriggers: hold 1-4 with U/N. Slew: X/Z. "
                         "Boom: LeftShift with I/M (luff) and U/N (telescope). Hook: LeftControl "
                         "with U/N. G releases the hook.\n\n"
                         "Lower the hook onto a crate, sling it and set it down in the delivery zone."))
    return yard, {"name": name, "children": children}


def hud():
    return {"name": HUD, "children": [
        # A column right of the switchboard's row and left of the crane buttons, so both levels' own
        # controls stay clear.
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
        {"prefab": "fail_panel", "name": "FailPanel"}]}


def scene():
    yard, crane = crane_level()
    levels = [parking_level(), crane]
    for level in levels:
        level["active"] = False  # LevelLoader shows the chosen one; no other level's parts start
    shared = [o for o in yard["objects"] if o["name"] in SHARED]
    loader = {"name": "Levels", "components": [
        {"type": "LevelLoader", "Levels": ["@" + level["name"] for level in levels]}]}
    return {"name": "oyun", "settings": yard.get("settings", {}), "objects": shared + levels + [loader, hud()]}


(CONTENT / "scenes" / "oyun.json").write_text(json.dumps(scene(), indent=1) + "\n")
