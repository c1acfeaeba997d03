"""The parking and long-drive levels of the game scene, by slot number (LEVELS)."""
from common import KEYS, bay, bounds, cones, ground, info, manager


def parking_level():
    name = "ParkingLevel"
    lane = [[x, 0, z] for z in range(-36, 4, 4) for x in (-23.2, -16.8)]
    return {"name": name, "children": [
        ground(140), bounds(70),
        {"prefab": "truck", "name": "Truck", "tag": "Player", "position": [-20, 0.05, -45],
         "overrides": {".": {"components": {"CarControllerTruck": {"keyControllerScript": KEYS, "keyHorn_Bool": True}}},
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


LEVELS = {1: parking_level}
