"""The crane levels of the game scene, by slot number (LEVELS)."""
from common import bounds, ground, info, manager, rewrite, scene_file

LEFT_OUT = {"Sun", "Ground", "GroundCollider", "Keys", "PauseMenu"}  # the scene's own, or its HUD's


def crane_level():
    """The crane yard under the level's root."""
    name = "CraneLevel"
    yard = scene_file("crane_yard")
    moved = [o for o in yard["objects"] if o["name"] not in LEFT_OUT]
    names = {o["name"] for o in moved}
    children = [ground(140), bounds(70)] + [rewrite(o, names, name) for o in moved]
    children.append(manager(name, {"Controller": "@%s/UI/DrivingControls" % name}))
    children.append(info("Start the carrier, set up the crane and lift the cargo",
                         "Start the carrier with its engine button and drive to the crates.\n\n"
                         "K switches crane work on. Outriggers: hold 1-4 with U/N. Slew: X/Z. "
                         "Boom: LeftShift with I/M (luff) and U/N (telescope). Hook: LeftControl "
                         "with U/N. G releases the hook.\n\n"
                         "Lower the hook onto a crate, sling it and set it down in the delivery zone."))
    return {"name": name, "children": children}


LEVELS = {3: crane_level}
