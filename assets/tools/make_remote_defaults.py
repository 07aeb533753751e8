"""The remote switches' scene defaults: the first scene's RemoteConfig holds, for every
switch, the value the shipped remote config sends, so a player whose first fetch fails
(offline at the first start) meets the game as it ships, coins video amount included.
"""
import json
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
# Server values that are payloads of other readers, not switches of the record.
NOT_SWITCHES = ("Device_Settings", "LowEndDevices")


def shipped_switches():
    with open(os.path.join(ASSETS, "settings.default.json")) as f:
        values = json.load(f)["remoteConfig"]["values"]
    return {k: v for k, v in values.items() if k not in NOT_SWITCHES}


def _remote_config(objects):
    for o in objects:
        for c in o.get("components", []):
            if c.get("type") == "RemoteConfig":
                return c
        found = _remote_config(o.get("children", []))
        if found:
            return found
    return None


def main():
    path = os.path.join(ASSETS, "Scenes", "Splash.json")
    with open(path) as f:
        scene = json.load(f)
    component = _remote_config(scene["objects"])
    for key in [k for k in component if k != "type"]:
        del component[key]
    component.update(shipped_switches())
    with open(path, "w") as f:
        json.dump(scene, f, indent=2)
        f.write("\n")


if __name__ == "__main__":
    main()
