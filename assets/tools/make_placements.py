"""The screens' advert placements and connectivity checks, added to scenes the main
generators build: the timer advert with its countdown overlay on the gameplay HUD, the
MREC on the pause, exit, settings, mode-selection and level-complete panels, and a
connectivity checker on every screen that plays.

Gameplay and the story cutscene freeze while the device is offline and go on when the
player closes the alert online; the checker only restarts a game it froze itself, so the
pause panel stays paused. The menu only tells the player: nothing there runs against the
clock. No checker sets isPause: the timer advert would wait on it for good.
"""

GOLD = [1, 0.85, 0.3]


def _rect(amin, amax, pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "anchoredPosition": list(pos),
            "sizeDelta": list(size), "pivot": [0.5, 0.5]}


def _label(name, text, pos, size, font, color):
    return {"name": name, "components": [_rect((0.5, 0.5), (0.5, 0.5), pos, size),
                                         {"type": "Text", "text": text, "fontSize": font, "color": color,
                                          "alignment": 4}]}


def _find(objects, path):
    """The object at path ("UI/ScreenCanvas/PausePanel") in a scene's object list."""
    head, _, rest = path.partition("/")
    found = next(o for o in objects if o["name"] == head)
    return _find(found.get("children", []), rest) if rest else found


def _add(scene, path, component):
    _find(scene["objects"], path).setdefault("components", []).append(component)


def checker(freezes):
    return {"type": "InternetAvailabilityTestScript", "timeScaleActive": freezes, "isPause": False}


def mrec(flag):
    return {"type": "MREC_Ads", flag: True}


def timer_ad_canvas(path):
    """A canvas over the screens with the timer advert and its countdown: a big digit in a box."""
    overlay = {"name": "AdCounter", "active": False, "components": [
        _rect((0.5, 0.5), (0.5, 0.5), size=(340, 300)), {"type": "Image", "color": [0, 0, 0, 0.65]}],
        "children": [_label("Caption", "AD IN", (0, 105), (320, 60), 34, [1, 1, 1]),
                     _label("Number", "", (0, -25), (320, 200), 170, GOLD)]}
    return {"name": path.rpartition("/")[2], "components": [
        {"type": "Canvas", "sortingOrder": 15}, _rect((0, 0), (1, 1)),
        {"type": "InGameTimerAd", "adCounter": path + "/AdCounter", "numbering": path + "/AdCounter/Number"}],
        "children": [overlay]}


def add_gameplay_placements(scene):
    _add(scene, "UI/HudCanvas", checker(True))
    _find(scene["objects"], "UI")["children"].append(timer_ad_canvas("UI/TimerAdCanvas"))
    _add(scene, "UI/ScreenCanvas/PausePanel", mrec("isPause"))
    _add(scene, "UI/ScreenCanvas/LevelComplete", mrec("isComplete"))
    return scene


def add_menu_placements(scene):
    _add(scene, "MenuCanvas", checker(False))
    _add(scene, "MenuCanvas/Exit", mrec("isExit"))
    _add(scene, "MenuCanvas/Settings", mrec("isSetting"))
    _add(scene, "MenuCanvas/ModeSelection", mrec("isModeSelect"))
    return scene


def add_cutscene_placements(scene):
    _add(scene, "FadeCanvas", checker(True))
    return scene
