"""The placement service in the scenes whose screens ask for adverts (menu, gameplay,
mode-select cutscene), and the controls whose advert hooks the main generators leave out:
the gameplay reset, the restart events, the menu's coins event and the ad inspector.

The service logs (debugMode 0): the driver and the program tests read the log.
"""

from make_content import button
from scene_objects import call

TOP_CENTER = 1  # bannerPosition of the service's own banner


def _find(objects, path):
    """The object at path ("UI/ScreenCanvas/PausePanel") in a scene's object list."""
    head, _, rest = path.partition("/")
    found = next(o for o in objects if o["name"] == head)
    return _find(found.get("children", []), rest) if rest else found


def _clicks(scene, path):
    button = next(c for c in _find(scene["objects"], path)["components"] if c["type"] == "Button")
    return button["onClick"]


def service():
    return {"name": "AdsManager", "components": [
        {"type": "AdsManager", "debugMode": 0, "bannerPosition": TOP_CENTER, "BannerAdUnitId": "00000000000000b7"}]}


def add_gameplay_service(scene):
    scene["objects"].insert(0, service())
    gm = lambda m, arg=None: call("Game", "GameManager", m, arg)
    # A reset from the pause panel also comes back after every app-open advert that closes later.
    pause = _find(scene["objects"], "UI/ScreenCanvas/PausePanel")
    # In the column, under the settings page that opens over it.
    at = next((i for i, c in enumerate(pause["children"]) if c["name"] == "Settings"), len(pause["children"]))
    pause["children"].insert(at, button("ResetJeep", "RESET JEEP", [gm("ResetJeep"), call("UI", "UIManager", "GameResume")],
                                    (0.5, 0.5), (0.5, 0.5), (0, -186), (280, 64), color=(0.6, 0.25, 0.15, 0.9)))
    for path in ("UI/ScreenCanvas/LevelComplete/CompleteButtons/Restart", "UI/ScreenCanvas/PausePanel/Restart"):
        _clicks(scene, path).insert(0, gm("CustomEvent", "Restart_clk"))
    return scene


def add_menu_service(scene):
    scene["objects"].insert(0, service())
    mm = lambda m, arg=None: call("Menu", "MenuManager", m, arg)
    _clicks(scene, "MenuCanvas/MainMenu/Earn").insert(0, mm("CustomEvent", "Free_Coins_clk"))
    _clicks(scene, "MenuCanvas/MainMenu/Privacy").insert(0, mm("CustomEvent", "Privacy_clk"))
    return scene


def add_cutscene_service(scene):
    scene["objects"].insert(0, service())
    return scene
