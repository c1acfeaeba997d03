#!/usr/bin/env python3
"""Writes content/scenes/Shop.json: the upgrades for the chosen truck (engine, brakes, tyres; the
garage kit's VehicleUpgrades), paid from the one balance, and the way back to the garage."""
import sys

sys.path.insert(0, str(__import__("pathlib").Path(__file__).resolve().parent))
from menu_ui import LIGHT, YELLOW, balance, button, call, image, money, pad_focus, text, write_scene

PARTS = [("Engine", "buy_engine", "engine", "More pull and top speed"), ("Brakes", "buy_brakes", "brake", "Shorter stops"),
         ("Tyres", "buy_tyres", "tyre", "More grip in the turns")]


def card(i):
    name, op, sprite, blurb = PARTS[i]
    return {"name": name, "position": [300 + 340 * i, 340, 0], "children": [
        image("Card", (0, 0), (300, 380), "#0b1118d8", radius=22),
        image("Icon", (0, 110), (110, 110), YELLOW, sprite=sprite, radius=0),
        text("Name", (0, 30), name, (260, 40), 32, LIGHT),
        text("Blurb", (0, -10), blurb, (270, 30), 18, "#9aa6b6"),
        text("Level", (0, -55), "", (260, 34), 24, YELLOW),
        button("Buy", (0, -130), "", call("@Shop:VehicleUpgrades." + op), size=(220, 56), color="#f6c445e6",
               label_color="#1f2a38", font=24)]}


def canvas():
    ui = [pad_focus((232, 68)),
          text("Title", (200, 660), "UPGRADES", (380, 70), 56, YELLOW),
          text("Subtitle", (200, 612), "for the truck you drive", (380, 30), 22, LIGHT),
          balance((1090, 665)),
          button("Back", (110, 40), "Garage", call("@Shop:VehicleUpgrades.garage"), size=(180, 52))]
    return {"name": "UI", "components": [{"type": "PadMenu", "highlight": "@UI/PadFocus",
                                          "onBack": "@Shop:VehicleUpgrades.garage"}],
            "children": ui + [card(i) for i in range(len(PARTS))]}


SHOP = {"name": "Shop", "components": [
    {"type": "VehicleUpgrades", "levelTexts": ["@UI/%s/Level:Text" % p[0] for p in PARTS],
     "priceTexts": ["@UI/%s/Buy/Label:Text" % p[0] for p in PARTS]}]}
WORLD = [
    {"name": "Camera", "position": [0, 3.5, 11], "rotation": [10, 180, 0],
     "components": [{"type": "Camera", "fieldOfView": 50}, {"type": "AudioListener"}, {"type": "MenuCamera"}]},
    {"name": "Sun", "rotation": [50, 140, 0], "components": [{"type": "Light", "lightType": "directional", "intensity": 1.3}]},
    {"name": "Floor", "scale": [6, 1, 6], "mesh": "plane", "components": [{"type": "MeshRenderer", "castShadows": False}],
     "material": {"color": "#7d848e", "texture": "checker", "tiling": [24, 24]}},
    {"name": "BackWall", "position": [0, 5, -8], "scale": [40, 10, 0.4], "mesh": "box", "material": {"color": "#39414d"}},
    {"name": "Bench", "position": [0, 0.5, -5], "scale": [10, 1, 1.5], "mesh": "box", "material": {"color": "#5a6270"}},
]

if __name__ == "__main__":
    write_scene({"name": "Shop", "settings": {"sky": "overcast", "ambient": "#a0a8b4", "ambientIntensity": 0.9},
                 "objects": WORLD + [money(), SHOP, canvas()]})
