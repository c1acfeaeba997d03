#!/usr/bin/env python3
"""Writes content/scenes/giris.json, the entry menu: the turning showpiece truck in the yard, the
scrolling skyline, the menu column (Play, Machines, Garage, Settings, Profile, Statistics), the
store and quit buttons, the profile card and money read-out, and the panels the column opens.
Play holds the level selection prefab (tools/progress/level_select.py): run that first when the
game scene's levels change, then this."""
import json
import sys

sys.path.insert(0, str(__import__("pathlib").Path(__file__).resolve().parent))
from menu_ui import (DARK, LIGHT, PANEL, ROOT, YELLOW, button, call, close_button, image, loading_cover,
                     pad_focus, panel, text, write_scene)

MACHINES = [("Loader", "loader_yard", "Loader"), ("Telescope", "telescope_yard", "Telescopic arm"),
            ("Dump", "dump_yard", "Dump truck")]
FREE_DRIVING = [("CraneYard", "crane_yard", "Crane yard"), ("DriveYard", "drive_yard", "Drive yard"),
                ("CargoYard", "cargo_yard", "Cargo yard")]
MENU = [("Play", "PLAY", call("@Menu:MenuPanels.open", "@UI/Levels")),
        ("Machines", "Machines", call("@Menu:MenuPanels.open", "@UI/MachinesPanel")),
        ("Garage", "Garage", call("@Menu:MainMenu.LoadLevel", "Garage")),
        ("Settings", "Settings", call("@Menu:MenuPanels.open", "@UI/SettingsPanel")),
        ("Profile", "Profile", call("@Menu:MenuPanels.open", "@UI/ProfilePanel")),
        ("Statistics", "Statistics", call("@Menu:MenuPanels.open", "@UI/StatisticsPanel"))]
PANELS = ["Levels", "MachinesPanel", "SettingsPanel", "ProfilePanel", "StatisticsPanel", "ControlsMenu"]
# The panels that take the whole screen, and the menu's own pieces that hide under them.
WIDE = ["Levels", "ControlsMenu"]
HOME = ["SkylineFar", "SkylineNear", "Title", "Subtitle"] + [name for name, *_ in MENU] + ["Rate", "More", "Quit", "ProfileCard", "Money"]


def backdrop():
    ui = [image("SkylineFar", (640, 60), (1280, 120), "#5d6f88c8", sprite="rectangle",
                extra={"texture": "skyline", "textureScale": [1.6, 1]}),
          image("SkylineNear", (640, 45), (1280, 90), "#27313ff0", sprite="rectangle",
                extra={"texture": "skyline", "textureScale": [2.4, 1]}),
          image("Footer", (640, 8), (1280, 16), "#1f2a38", sprite="rectangle", radius=0),
          text("Title", (250, 652), "BOOMYARD", (440, 80), 68, YELLOW),
          text("Subtitle", (250, 596), "truck cranes  -  heavy haulage", (440, 30), 22, LIGHT),
          pad_focus((272, 62))]
    ui[0]["components"].append({"type": "Parallax", "speed": 0.015})
    ui[1]["components"].append({"type": "Parallax", "speed": 0.04, "start": 0.37})
    return ui


def menu_column():
    out, y = [], 520
    for i, (name, label, click) in enumerate(MENU):
        big = i == 0
        out.append(button(name, (180, y), label, click, size=(260, 64 if big else 52),
                          color=YELLOW if big else DARK, font=30 if big else 22,
                          label_color="#1f2a38" if big else LIGHT))
        y -= 76 if big else 62
    return out + [button("Rate", (960, 150), "Rate us", call("@Menu:giris.rate"), size=(150, 46), font=20),
                  button("More", (1120, 150), "More games", call("@Menu:giris.more"), size=(150, 46), font=20),
                  button("Quit", (1200, 670), "Quit", call("@Menu:giris.exitt"), size=(120, 46), font=20)]


def profile_card():
    return {"name": "ProfileCard", "position": [1010, 670, 0], "children": [
        image("Back", (0, 0), (240, 70), "#0b1118c0", radius=14),
        text("CompanyCaption", (-70, 14), "COMPANY", (90, 24), 13, "#9aa6b6", "left"),
        text("DriverCaption", (-70, -16), "DRIVER", (90, 24), 13, "#9aa6b6", "left"),
        text("Company", (30, 14), "", (160, 28), 20, YELLOW, "left"),
        text("Driver", (30, -16), "", (160, 26), 18, LIGHT, "left")]}


def levels_panel():
    """Play: the level selection prefab, with free driving in the three yards under it."""
    prefab = json.loads((ROOT / "content" / "prefabs" / "level_select.json").read_text())
    w, h = next(c["size"] for c in prefab["components"] if c["type"] == "Image")
    free_y = -h / 2 - 42
    kids = [image("Back", (0, -42), (w + 40, h + 104), "#0b1118f6", radius=24, ray=True),
            {"prefab": "level_select", "name": "LevelSelect", "position": [0, 0, 0]},
            close_button("Levels", (w / 2 - 40, h / 2 - 40), color="#34445ae6"),  # lighter than the level grid
            text("FreeLabel", (-w / 2 + 150, free_y), "Free driving", (240, 34), 22, LIGHT, "left")]
    kids += [button(n, (-w / 2 + 420 + 210 * i, free_y), label, call("@Menu:MainMenu.LoadLevel", scene),
                    size=(190, 50), font=20) for i, (n, scene, label) in enumerate(FREE_DRIVING)]
    return {"name": "Levels", "active": False, "position": [640, 360 + 52 - 6, 0], "children": kids}


def settings_panel():
    small = dict(size=(120, 44), font=20)
    return panel("SettingsPanel", "Settings", [
        text("QualityLabel", (-210, 140), "Quality", (160, 34), 22, LIGHT, "left"),
        button("Low", (-40, 140), "Low", call("@Menu:ayarlar.low"), **small),
        button("Medium", (90, 140), "Medium", call("@Menu:ayarlar.med"), **small),
        button("High", (220, 140), "High", call("@Menu:ayarlar.high"), **small),
        text("SkyLabel", (-210, 80), "Sky", (160, 34), 22, LIGHT, "left"),
        button("Clear", (-40, 80), "Clear", call("@Menu:kontrol.skydegis"), **small),
        button("Sunset", (90, 80), "Sunset", call("@Menu:kontrol.skydegis2"), **small),
        button("Overcast", (220, 80), "Overcast", call("@Menu:kontrol.skydegis3"), **small),
        text("Volume", (-160, 20), "Volume 100%", (260, 34), 22, LIGHT, "left"),
        button("VolumeDown", (90, 20), "-", call("@Menu:SettingsPanel.volume_down"), size=(120, 44), font=26),
        button("VolumeUp", (220, 20), "+", call("@Menu:SettingsPanel.volume_up"), size=(120, 44), font=26),
        button("Mute", (-110, -40), "Sound on", call("@Menu:SettingsPanel.toggle_mute"), size=(240, 44), font=20),
        button("Display", (150, -40), "Window", call("@Menu:SettingsPanel.toggle_display"), size=(240, 44), font=20),
        button("Reset", (0, -150), "Reset progress", call("@Menu:ayarlar.resetsor"), size=(260, 48), color="#9e2f2fe6",
               font=20),
        {"name": "ResetQuestion", "active": False, "children": [
            image("Back", (0, 0), (640, 440), "#0b1118f6", radius=22, ray=True),
            text("Question", (0, 70), "Delete all progress, money and trucks?", (560, 40), 26, LIGHT),
            text("Note", (0, 30), "This cannot be undone.", (560, 30), 20, YELLOW),
            button("Yes", (-110, -60), "Delete", call("@Menu:ayarlar.resetgame"), size=(180, 52), color="#9e2f2fe6"),
            button("No", (110, -60), "Keep", call("@Menu:ayarlar.resetkapat"), size=(180, 52))]},
        button("Away", (-110, -95), "Pause when away: On", call("@Menu:SettingsPanel.toggle_away"), size=(240, 44),
               font=18),
        button("Controls", (150, -95), "Controls", call("@Menu:MenuPanels.open", "@UI/ControlsMenu"),
               size=(240, 44), font=20)])


def profile_panel():
    return panel("ProfilePanel", "Profile", [
        text("NameLabel", (-200, 90), "Driver", (140, 34), 22, LIGHT, "left"),
        {"name": "Name", "position": [60, 90, 0], "components": [
            {"type": "InputField", "placeholder": "Your name", "size": [320, 44], "characterLimit": 24}]},
        text("CompanyLabel", (-200, 30), "Company", (140, 34), 22, LIGHT, "left"),
        {"name": "Company", "position": [60, 30, 0], "components": [
            {"type": "InputField", "placeholder": "Company name", "size": [320, 44], "characterLimit": 24}]},
        button("Save", (0, -80), "Save", [call("@Menu:profilsistem.SaveUsername"), call("@Menu:profilsistem.profilsave")],
               size=(220, 52), color="#f6c445e6", label_color="#1f2a38")])


def statistics_panel():
    return panel("StatisticsPanel", "Statistics", [{"prefab": "statistics_page", "name": "Page", "position": [0, -20, 0]}],
                 size=(460, 300))


def canvas():
    ui = backdrop() + menu_column() + [profile_card(),
                                       {"prefab": "money_readout", "name": "Money", "position": [760, 670, 0]},
                                       levels_panel(),
                                       panel("MachinesPanel", "Machines", [
                                           button(n, (-200 + 200 * i, 20), label, call("@Menu:MainMenu.LoadLevel", scene),
                                                  size=(180, 140), font=22)
                                           for i, (n, scene, label) in enumerate(MACHINES)]),
                                       settings_panel(), profile_panel(), statistics_panel(), loading_cover(),
                                       {"prefab": "controls_menu", "name": "ControlsMenu", "active": False},
                                       {"prefab": "loading_screen", "name": "Loader"}]
    return {"name": "UI", "components": [{"type": "PadMenu", "highlight": "@UI/PadFocus"}], "children": ui}


def menu_object():
    return {"name": "Menu", "components": [
        {"type": "MainMenu", "Loading": "@UI/Loading"},
        {"type": "MenuPanels", "panels": ["@UI/" + p for p in PANELS], "levelSelect": "@UI/Levels/LevelSelect:LevelSelect",
         "levelsPanel": "@UI/Levels", "wide": ["@UI/" + p for p in WIDE], "home": ["@UI/" + p for p in HOME]},
        {"type": "giris"},
        {"type": "ayarlar", "resetSoru": "@UI/SettingsPanel/ResetQuestion"},
        {"type": "kontrol", "bir": "sky/clear", "iki": "sky/sunset", "uc": "sky/overcast"},
        {"type": "SettingsPanel", "volumeText": "@UI/SettingsPanel/Volume:Text",
         "muteText": "@UI/SettingsPanel/Mute/Label:Text", "displayText": "@UI/SettingsPanel/Display/Label:Text",
         "awayText": "@UI/SettingsPanel/Away/Label:Text"},
        {"type": "profilsistem", "name": "@UI/ProfilePanel/Name:InputField",
         "company": "@UI/ProfilePanel/Company:InputField"},
        {"type": "profilcek", "sirket": "@UI/ProfileCard/Company:Text", "sahip": "@UI/ProfileCard/Driver:Text"},
        {"type": "veri", "sirket": "@Yard/Sign/Name:TextMesh"},
        {"type": "banner"}]}


WORLD = [
    {"name": "Camera", "position": [0.2, 3.8, 14.5], "rotation": [10, 180, 0],
     "components": [{"type": "Camera", "fieldOfView": 50, "nearClipPlane": 0.2, "farClipPlane": 400},
                    {"type": "AudioListener"}, {"type": "MenuCamera"}]},
    {"name": "Sun", "rotation": [38, 150, 0],
     "components": [{"type": "Light", "lightType": "directional", "color": "#ffe2c0", "intensity": 1.6}]},
    {"name": "Ground", "scale": [12, 1, 12], "mesh": "plane",
     "components": [{"type": "MeshRenderer", "castShadows": False}],
     "material": {"color": "#ffffff", "texture": "asphalt", "tiling": [30, 30]}},
    {"name": "Turntable", "position": [-3.3, 0, 0], "components": [{"type": "Rotator", "dir": [0, 1, 0], "speed": 18}],
     "children": [
        {"name": "Plate", "position": [0, 0.1, 0], "scale": [9.5, 0.2, 9.5], "mesh": "cylinder",
         "material": {"color": "#39414d"}},
        {"name": "Ring", "position": [0, 0.12, 0], "scale": [9.9, 0.16, 9.9], "mesh": "cylinder",
         "material": {"color": "#f6c445", "emission": "#f6c445", "keywords": ["_EMISSION"]}},
        {"prefab": "truck", "name": "Showpiece", "position": [0, 0.2, 0],
         "overrides": {".": {"components": {"RigidBody": {"isKinematic": True},
                                            "CarControllerTruck": {"enabled": False}}},
                       "WheelColliders": {"active": False}}}]},
    {"name": "Yard", "children": [
        {"name": "ContainerRed", "position": [6, 1.3, -14], "rotation": [0, 12, 0], "scale": [2.4, 2.6, 6],
         "mesh": "box", "material": {"color": "#b8342a"}},
        {"name": "ContainerBlue", "position": [6, 3.9, -14], "rotation": [0, 12, 0], "scale": [2.4, 2.6, 6],
         "mesh": "box", "material": {"color": "#2f5f9e"}},
        {"name": "ContainerGreen", "position": [9.5, 1.3, -12], "rotation": [0, 4, 0], "scale": [2.4, 2.6, 6],
         "mesh": "box", "material": {"color": "#3f7a4a"}},
        {"name": "Tower", "position": [10, 9, -40], "scale": [1.2, 18, 1.2], "mesh": "box",
         "material": {"color": "#f6c445"}},
        {"name": "Jib", "position": [2, 17.6, -40], "scale": [18, 0.8, 0.8], "mesh": "box",
         "material": {"color": "#f6c445"}},
        {"name": "Counterjib", "position": [14.5, 17.6, -40], "scale": [5, 1.6, 1.2], "mesh": "box",
         "material": {"color": "#5a6270"}},
        {"name": "Rope", "position": [-4, 13, -40], "scale": [0.08, 9, 0.08], "mesh": "box",
         "material": {"color": "#2a2f38"}},
        {"name": "Load", "position": [-4, 8, -40], "scale": [3, 1.4, 1.6], "mesh": "box",
         "material": {"color": "#2f5f9e"}},
        {"name": "Sign", "position": [4.5, 0, -6], "rotation": [0, 200, 0], "children": [
            {"name": "PostL", "position": [-2.2, 1.2, 0], "scale": [0.2, 2.4, 0.2], "mesh": "box",
             "material": {"color": "#5a6270"}},
            {"name": "PostR", "position": [2.2, 1.2, 0], "scale": [0.2, 2.4, 0.2], "mesh": "box",
             "material": {"color": "#5a6270"}},
            {"name": "Board", "position": [0, 2.9, 0], "scale": [5.2, 1.4, 0.15], "mesh": "box",
             "material": {"color": "#1f2a38"}},
            {"name": "Name", "position": [0, 3.15, -0.1],
             "components": [{"type": "TextMesh", "text": "", "characterSize": 0.6, "color": "#f6c445"}]},
            {"name": "Trade", "position": [0, 2.55, -0.1],
             "components": [{"type": "TextMesh", "text": "CRANES & HAULAGE", "characterSize": 0.36, "color": "#f4f1e8"}]}]}]},
]


def main():
    write_scene({"name": "giris", "settings": {"sky": "sunset", "ambient": "#b0a8a0", "ambientIntensity": 0.8,
                                               "fogDensity": 0.006},
                 "objects": [{"name": "Setup", "components": [{"type": "FirstRunSetup", "startingCoins": 1000}]}]
                 + WORLD + [menu_object(), canvas(), {"prefab": "ad_overlay", "name": "Ads"}]})


if __name__ == "__main__":
    main()
