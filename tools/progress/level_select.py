#!/usr/bin/env python3
"""Writes content/prefabs/level_select.json: the level selection panel, one button per level of
the game scene "oyun" (LEVELS below), each with its lock image, best-time label and three stars,
plus the LevelSelect component wired to all of them. Run it again after adding levels."""
import json
import pathlib

LEVELS = 2       # the levels of the game scene "oyun", in order
PER_ROW = 5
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
HEIGHT = 130 + ROWS * 190  # the panel: title band and one band per row of buttons


def level_button(i):
    x = -440 + (i % PER_ROW) * 220
    y = HEIGHT / 2 - 120 - 95 - (i // PER_ROW) * 190
    stars = []
    for k, sx in enumerate([-40, 0, 40]):
        stars.append(image("Slot%d" % (k + 1), "star", [sx, -18, 0], [34, 34], DIM))
        stars.append(image("Star%d" % (k + 1), "star", [sx, -18, 0], [34, 34], GOLD, active=False))
    return {"name": "Level%d" % i, "position": [x, y, 0], "components": [
        {"type": "Image", "sprite": "rounded_rectangle", "size": [190, 160], "cornerRadius": 16, "color": BTN},
        {"type": "Button", "normalColor": "#ffffff", "pressedColor": "#ffc850",
         "onClick": {"call": "@.:LevelSelect.SelectLevel", "arg": i}}],
        "children": [text("Number", str(i + 1), 40, [0, 38, 0], [180, 50])]
        + stars
        + [text("BestTime", "00:00", 20, [0, -56, 0], [180, 28], GOLD),
           {"name": "Lock", "components": [
               {"type": "Image", "sprite": "rounded_rectangle", "size": [190, 160], "cornerRadius": 16,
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
        "children": [text("Title", "SELECT LEVEL", 40, [0, HEIGHT / 2 - 60, 0], [600, 60], GOLD)]
        + [level_button(i) for i in levels]}


out = pathlib.Path(__file__).resolve().parents[2] / "content" / "prefabs" / "level_select.json"
out.write_text(json.dumps(panel(), indent=1) + "\n")
