#!/usr/bin/env python3
"""Writes content/scenes/Garage.json: the five trucks on a turning plate, browsed with < and >,
each with its select button and, from the second on, its buy button and lock (T_Money's four
vehicles); the paint swatches (ColorPicker) and the way to the upgrades shop and the menu."""
import sys

sys.path.insert(0, str(__import__("pathlib").Path(__file__).resolve().parent))
from menu_ui import LIGHT, YELLOW, balance, button, call, image, loading_cover, money, pad_focus, text, write_scene

PALETTE = ["#b3261e", "#1f5fa8", "#e0a81e", "#2e7d4f", "#e8e8e4", "#222831", "#e0641e", "#6a3fa0"]
# prefab, name, T_Money's buy operation and price label; the first truck is the player's from the start
TRUCKS = [("truck", "Road King", None, None), ("cargo_truck", "City Hauler", "ikial", "1000 $"),
          ("truck", "Long Nose", "ucal", "3000 $"), ("cargo_truck", "Box Runner", "dortal", "5000 $"),
          ("truck", "Heavy Six", "besal", "7000 $")]
WORDS = ["", "iki", "uc", "dort", "bes"]  # T_Money's names of the second to fifth vehicle
CONTROLLERS = {"truck": "CarControllerTruck", "cargo_truck": "VehicleController"}
SCALES = [[1, 1, 1], [1, 1, 1], [1.05, 1.05, 1.1], [0.95, 1.1, 0.95], [1.1, 1.1, 1.05]]
BUY_COLOURS = dict(color="#f6c445e6", label_color="#1f2a38")


def turntable():
    kids = [{"name": "Plate", "position": [0, 0.1, 0], "scale": [9.5, 0.2, 9.5], "mesh": "cylinder",
             "material": {"color": "#39414d"}},
            {"name": "Ring", "position": [0, 0.12, 0], "scale": [9.9, 0.16, 9.9], "mesh": "cylinder",
             "material": {"color": YELLOW, "emission": YELLOW, "keywords": ["_EMISSION"]}}]
    for i, (prefab, _, _, _) in enumerate(TRUCKS):
        kids.append({"prefab": prefab, "name": "T%d" % i, "position": [0, 0.2, 0], "scale": SCALES[i], "active": i == 0,
                     "overrides": {".": {"components": {"RigidBody": {"isKinematic": True},
                                                        CONTROLLERS[prefab]: {"enabled": False},
                                                        "TruckColorLoader": {"truckIndex": i}}},
                                   "WheelColliders": {"active": False}}})
    return {"name": "Turntable", "components": [{"type": "Rotator", "dir": [0, 1, 0], "speed": 14}], "children": kids}


def truck_group(i):
    _, _, buy, price = TRUCKS[i]
    kids = [button("Select", (-110 if buy else 0, 0), "Drive this truck",
                   call("@Garage:VehicleSelection.SelectVehicle", i), size=(200, 56))]
    if buy:
        kids += [button("Buy", (110, 0), "Buy  " + price, call("@Money:T_Money." + buy), size=(200, 56), **BUY_COLOURS),
                 image("Lock", (0, 150), (70, 70), "#f4f1e8e0", sprite="lock")]
    return {"name": "G%d" % i, "active": i == 0, "position": [640, 105, 0], "children": kids}


def paint():
    swatches = [text("PaintLabel", (0, 40), "Paint your truck", (300, 30), 22, LIGHT)]
    swatches += [button("C%d" % c, (-210 + 60 * c, 0), "", call("@Paint:ColorPicker.SetColor", c), size=(48, 48),
                        color=colour) for c, colour in enumerate(PALETTE)]
    # The backdrop is light enough for the dark paint's swatch to show on it.
    return {"name": "Paint", "position": [1000, 480, 0],
            "children": [image("Back", (0, 20), (500, 120), "#4a5566d0", radius=16)] + swatches}


def canvas():
    ui = [pad_focus((212, 68)),
          text("Title", (170, 660), "GARAGE", (300, 70), 56, YELLOW), balance((1090, 665)),
          image("NameBack", (640, 190), (440, 92), "#0b1118c8", radius=16),
          text("Name", (640, 210), "", (420, 50), 36, LIGHT), text("Chosen", (640, 170), "", (400, 30), 22, YELLOW),
          button("Previous", (330, 330), "<", call("@Garage:VehicleSelection.previous"), size=(80, 80), font=40),
          button("Next", (950, 330), ">", call("@Garage:VehicleSelection.next"), size=(80, 80), font=40),
          button("Back", (110, 40), "Menu", call("@Garage:VehicleSelection.hoems"), size=(180, 52)),
          button("Shop", (1170, 40), "Upgrades", call("@Garage:VehicleSelection.buyFromShop"), size=(180, 52),
                 **BUY_COLOURS),
          {"name": "Groups", "children": [truck_group(i) for i in range(len(TRUCKS))]},
          paint(), loading_cover()]
    return {"name": "UI", "components": [{"type": "PadMenu", "highlight": "@UI/PadFocus",
                                          "onBack": "@Garage:VehicleSelection.hoems"}], "children": ui}


def components():
    vehicles = {}
    for i in range(1, len(TRUCKS)):
        w = WORDS[i]
        vehicles.update({w + "_locked": "@UI/Groups/G%d/Lock" % i, w + "buton": "@UI/Groups/G%d/Select:Button" % i,
                         "buybuton_" + w: "@UI/Groups/G%d/Buy" % i})
    garage = {"name": "Garage", "components": [
        {"type": "VehicleSelection", "vehicles": ["@Turntable/T%d" % i for i in range(len(TRUCKS))],
         "buttons": ["@UI/Groups/G%d" % i for i in range(len(TRUCKS))], "names": [t[1] for t in TRUCKS],
         "nameText": "@UI/Name:Text", "chosenText": "@UI/Chosen:Text", "loading": "@UI/Loading"}]}
    picker = {"name": "Paint", "components": [{"type": "ColorPicker", "renk": "@Shelf/Drum", "mini": "@Shelf/Swatch",
                                               "Colors": PALETTE}]}
    return [money(**vehicles), garage, picker]


WORLD = [
    {"name": "MenuCam", "position": [0, 3, 12], "rotation": [10, 180, 0],
     "components": [{"type": "Camera", "fieldOfView": 50}, {"type": "MenuCamera"}]},
    {"name": "GarageCam", "position": [0, 4.2, 13.5], "rotation": [12, 180, 0],
     "components": [{"type": "Camera", "fieldOfView": 48, "nearClipPlane": 0.2, "farClipPlane": 200},
                    {"type": "AudioListener"}]},
    {"name": "Sun", "rotation": [50, 140, 0],
     "components": [{"type": "Light", "lightType": "directional", "color": "#fff4e6", "intensity": 1.4}]},
    {"name": "Lamp", "position": [0, 7, 3],
     "components": [{"type": "Light", "lightType": "point", "color": "#ffe6b0", "intensity": 2.0, "range": 16}]},
    {"name": "Floor", "scale": [6, 1, 6], "mesh": "plane", "components": [{"type": "MeshRenderer", "castShadows": False}],
     "material": {"color": "#9aa0a8", "texture": "checker", "tiling": [24, 24]}},
    {"name": "BackWall", "position": [0, 5, -12], "scale": [40, 10, 0.4], "mesh": "box", "material": {"color": "#46505e"}},
    {"name": "Stripe", "position": [0, 2.2, -11.7], "scale": [40, 0.5, 0.2], "mesh": "box",
     "material": {"color": YELLOW, "emission": "#b08a20", "keywords": ["_EMISSION"]}},
    turntable(),
    {"name": "Shelf", "position": [7.5, 0, -4], "children": [
        {"name": "Drum", "position": [0, 0.7, 0], "scale": [1.1, 1.4, 1.1], "mesh": "cylinder",
         "material": {"color": PALETTE[0]}},
        {"name": "Swatch", "position": [1.6, 0.4, 0.5], "scale": [0.8, 0.8, 0.8], "mesh": "box",
         "material": {"color": PALETTE[0]}}]},
]

if __name__ == "__main__":
    write_scene({"name": "Garage",
                 "settings": {"sky": "overcast", "ambient": "#a0a8b4", "ambientIntensity": 0.9, "fogDensity": 0.004},
                 "objects": WORLD + components() + [canvas()]})
