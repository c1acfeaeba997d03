#!/usr/bin/env python3
"""Writes content/scenes/oyun.json, the game scene: every level under a root of its own, in level
order (slot N is level index N-1 of the LevelLoader), with the shared sun, keys and HUD at the top.

parking.py (parking levels), drives.py (long drives) and crane.py each export LEVELS = {slot: function returning the level's root}. A root
may be named anything: it is renamed "LevelNN" here and its references follow. A slot that has no
level yet gets a copy of the nearest built level of its kind, so the indices never move. The crane
levels read the crane yard (content/scenes/crane_yard.json), so run this again after it changes.

A level is a root object with its own tagged "Manager" (a ParkingManager), its ground and kerb
walls, its camera, its vehicles and a "level_info" prefab whose objective line and help text are
overrides. Trees and lamps that a level would stand on its roads, aprons, pads, bays or the fuel
station's forecourt are left out (common.keep_clear)."""
import json
import pathlib
import sys

import crane
import drives
import parking
from common import CONTENT, hud, keep_clear, scene_file, shared

# The kind of each slot: parking, crane, or a long drive with a fuel station.
KINDS = "PPCPPCFPCPCFPCC"
BUILT = {**parking.LEVELS, **drives.LEVELS, **crane.LEVELS}


def renamed(level, name):
    """`level` under the root name `name`, with every reference into it following."""
    old = "@" + level["name"] + "/"
    text = json.dumps(dict(level, name=name)).replace(json.dumps(old)[1:-1], "@" + name + "/")
    return json.loads(text)


def source_slot(slot):
    """The slot whose level fills `slot`: its own, or the nearest built one of the same kind (a long
    drive without one of its own takes the nearest parking level)."""
    for kinds in (KINDS[slot - 1], "PF"):
        built = [s for s in BUILT if KINDS[s - 1] in kinds]
        if built:
            return min(built, key=lambda s: (abs(s - slot), s))
    raise SystemExit("no level is built yet")


def levels():
    made = {}
    for slot in range(1, len(KINDS) + 1):
        source = source_slot(slot)
        if source not in made:
            made[source] = keep_clear(BUILT[source]())
        level = renamed(made[source], "Level%02d" % slot)
        level["active"] = False  # LevelLoader shows the chosen one; no other level's parts start
        yield level


def scene():
    yard = scene_file("crane_yard")
    roots = list(levels())
    loader = {"name": "Levels", "components": [
        {"type": "LevelLoader", "Levels": ["@" + level["name"] for level in roots]}]}
    return {"name": "oyun", "settings": yard.get("settings", {}), "objects": shared(yard) + roots + [loader, hud([level["name"] for level in roots])]}


if __name__ == "__main__":
    # Another file may be named to try a change without touching the content folder.
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else CONTENT / "scenes" / "oyun.json"
    out.write_text(json.dumps(scene(), indent=1) + "\n")
