"""The soak's game-server scenario (scripts/soak.sh): the road's first connection
(world_road.json: the login, the character list and login, the map entry and the joystick
walk), then the soak's in-world traffic until the client leaves ("soak" step of
game_server.py), played round the road's hero on its map. With SOAK_WHISPERS=one in the environment every
whisper comes from one partner instead of the newest player.

game_server.py loads it as a Python scenario (SCRIPT); the road's lists and answers are
taken as they stand, so the soak follows the road when it changes.
"""

import json
import os

_ROAD = os.path.join(os.path.dirname(os.path.abspath(__file__)), "world_road.json")


def _soak_script():
    with open(_ROAD, encoding="utf-8") as f:
        road = json.load(f)
    hero = next(s for s in road["lists"]["enter_map"] if isinstance(s, dict) and s.get("step") == "hero_create")
    soak = {"step": "soak", "hero": hero["guid"], "instance": hero.get("instance", 0),
            "centre": hero.get("position", [10.0, 0.0, 20.0]), "period": 2, "live": 12}
    if os.environ.get("SOAK_WHISPERS") == "one":
        soak["whisperer"] = [0x0001000a00424242, "Bob"]
    script = {key: road[key] for key in ("accept_timeout", "auto_rpc", "lists") if key in road}
    script["auto_pong"] = True
    script["connections"] = [list(road["connections"][0]) + [soak]]
    return script


SCRIPT = _soak_script()
