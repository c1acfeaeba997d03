#!/usr/bin/env python3
"""Writes content/prefabs/level_select.json: the level selection panel, one button per level of
the game scene "oyun" (as many as its LevelLoader lists), each with its lock image, best-time
label and three stars, plus the LevelSelect component wired to all of them. Run it again after
adding levels (then tools/menus/giris.py, whose Play panel holds it)."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]


def level_count():
    """The number of levels in the game scene: the length of its LevelLoader's list."""
    def loaders(o):
        for c in o.get("components", []):
            if c.get("type") == "LevelLoader":
                yield c
        for child in o.get("children", []):
            yield from loaders(child)
    scene = json.loads((ROOT / "content" / "scenes" / "oyun.json").read_text())
    found = [c for o in scene["objects"] for c in loaders(o)]
    if len(found) != 1:
        raise SystemExit("oyun.json: expected one LevelLoader, found %d" % len(found))
    return len(found[0]["Levels"])


LEVELS = level_count()
PER_ROW = 5      # 15 levels fit the canvas as three rows of five
GOLD, TXT, DIM, PANEL, BTN = "#ffd66b", "#f4f1e8", "#ffffff30", "#1f2a38f0", "#2d3d52"


def text(name, s, size, pos, box, color=TXT):
    return {"name": name, "position": pos,
            "components": [{"type": "Text", "text": s, "fontSize": size, "color": color, "size": box}]}


def image(name, sprite, pos, size, color, active=True):
    o = {"name": name, "position": pos,
         "components": [{"type": "Image", "sprite": sprite, "size": size, "color": color, "raycastTarget": False}]}
    if not active:
        o["active"] = False
    return o


ROWS = (LEVELS + PER_ROW - 1) // PER_ROW
ROW = 156                 # one band of buttons
BUTTON = [190, 138]
HEIGHT = 104 + ROWS * ROW  # the panel: title band and one band per row of buttons


def level_button(i):
    x = -440 + (i % PER_ROW) * 220
    y = HEIGHT / 2 - 96 - ROW / 2 - (i // PER_ROW) * ROW
    stars = []
    for k, sx in enumerate([-40, 0, 40]):
        stars.append(image("Slot%d" % (k + 1), "star", [sx, -12, 0], [32, 32], DIM))
        stars.append(image("Star%d" % (k + 1), "star", [sx, -12, 0], [32, 32], GOLD, active=False))
    return {"name": "Level%d" % i, "position": [x, y, 0], "components": [
        {"type": "Image", "sprite": "rounded_rectangle", "size": BUTTON, "cornerRadius": 16, "color": BTN},
        {"type": "Button", "normalColor": "#ffffff", "pressedColor": "#ffc850",
         "onClick": {"call": "@.:LevelSelect.SelectLevel", "arg": i}}],
        "children": [text("Number", str(i + 1), 38, [0, 34, 0], [180, 46])]
        + stars
        + [text("BestTime", "00:00", 20, [0, -48, 0], [180, 26], GOLD),
           {"name": "Lock", "components": [
               {"type": "Image", "sprite": "rounded_rectangle", "size": BUTTON, "cornerRadius": 16,
                "color": "#0b0f16c8", "raycastTarget": False}],
            "children": [image("Icon", "lock", [0, 0, 0], [64, 64], TXT)]}]}


def panel():
    levels = range(LEVELS)
    refs = lambda part: ["@Level%d/%s" % (i, part) for i in levels]
    return {"name": "LevelSelect", "position": [640, 360, 0], "components": [
        {"type": "Image", "sprite": "rounded_rectangle", "size": [1160, HEIGHT], "cornerRadius": 24, "color": PANEL,
         "raycastTarget": False},
        {"type": "LevelSelect", "Locks": refs("Lock"), "star1Level": refs("Star1"), "star2Level": refs("Star2"),
         "star3Level": refs("Star3"), "bestTime": ["@Level%d/BestTime:Text" % i for i in levels]}],
        "children": [text("Title", "SELECT LEVEL", 38, [0, HEIGHT / 2 - 50, 0], [600, 56], GOLD)]
        + [level_button(i) for i in levels]}


out = ROOT / "content" / "prefabs" / "level_select.json"
out.write_text(json.dumps(panel(), indent=1) + "\n")
