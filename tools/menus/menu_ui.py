"""Building blocks of the menu scenes (giris, Garage, Shop): canvas buttons, texts, images and
the panels with their close buttons, in the house colours. The scene scripts beside this file
import it and write content/scenes/<name>.json."""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
YELLOW = "#f6c445"
DARK = "#1f2a38e6"
LIGHT = "#f4f1e8"
DIM = "#9aa6b6"
PANEL = "#0b1118e8"


def call(op, arg=None):
    return op if arg is None else {"call": op, "arg": arg}


def button(name, pos, label, on_click, size=(230, 52), color=DARK, font=22, label_color=LIGHT):
    clicks = on_click if isinstance(on_click, list) else [on_click]
    return {"prefab": "ui_button", "name": name, "position": [pos[0], pos[1], 0],
            "overrides": {".": {"components": {"Image": {"size": list(size), "color": color},
                                               "Button": {"onClick": clicks if len(clicks) > 1 else clicks[0]}}},
                          "Label": {"components": {"Text": {"text": label, "size": list(size), "fontSize": font,
                                                            "color": label_color}}}}}


def text(name, pos, t, size, font, color, align="center"):
    c = {"type": "Text", "text": t, "fontSize": font, "color": color, "size": list(size), "alignment": align}
    return {"name": name, "position": [pos[0], pos[1], 0], "components": [c]}


def image(name, pos, size, color, sprite="rounded_rectangle", radius=18, extra=None, ray=False):
    c = {"type": "Image", "sprite": sprite, "size": list(size), "color": color, "cornerRadius": radius, "raycastTarget": ray}
    if extra:
        c.update(extra)
    return {"name": name, "position": [pos[0], pos[1], 0], "components": [c]}


def close_button(panel_name, pos, color=DARK):
    return button("Close", pos, "X", call("@Menu:MenuPanels.close", "@UI/" + panel_name), size=(52, 44), font=24,
                  color=color)


def panel(name, title, children, size=(640, 440), pos=(820, 405)):
    """A page of the menu, right of its column and between the header and the store buttons."""
    top = size[1] / 2 - 34
    kids = [image("Back", (0, 0), size, PANEL, radius=22, ray=True),
            text("Title", (0, top), title, (size[0] - 160, 44), 32, YELLOW),
            close_button(name, (size[0] / 2 - 40, top))]
    return {"name": name, "active": False, "position": [pos[0], pos[1], 0], "children": kids + children}


def loading_cover():
    """The menu's own loading cover, shown by MainMenu.LoadLevel and the garage's shop button."""
    return {"name": "Loading", "active": False, "position": [640, 360, 0], "children": [
        image("Back", (0, 0), (1280, 720), "#0b1118f0", sprite="rectangle", ray=True),
        text("Text", (0, 0), "Loading...", (600, 60), 40, YELLOW)]}


def pad_focus(size):
    """The image PadMenu keeps under the focused button."""
    return {"name": "PadFocus", "active": False, "components": [
        {"type": "Image", "sprite": "rounded_rectangle", "size": list(size), "cornerRadius": 14, "color": "#ffc850b0"}]}


def balance(pos):
    """The balance read-out of the garage and the shop (T_Money's text)."""
    return {"name": "Balance", "position": [pos[0], pos[1], 0], "children": [
        image("Back", (0, 0), (260, 60), "#0b1118c0", radius=14),
        {"name": "Amount", "components": [{"type": "Text", "text": "0 $", "fontSize": 30, "color": YELLOW,
                                            "size": [240, 50]}]}]}


def money(**fields):
    """The scene's money component, with the adapter the garage kit charges through."""
    return {"name": "Money", "components": [
        {"type": "AudioSource", "playOnAwake": False},
        dict({"type": "T_Money", "totalMoneyKey": "Coins", "totalMoneyText": "@UI/Balance/Amount:Text",
              "buyClip": "purchase", "errorClip": "error"}, **fields),
        {"type": "MoneyWallet"}]}


def write_scene(scene):
    out = ROOT / "content" / "scenes" / (scene["name"] + ".json")
    out.write_text(json.dumps(scene, indent=1, ensure_ascii=False) + "\n")
