#!/usr/bin/env python3
"""Writes the front end's content: the menu scene (screens, level buttons, garage with
its showroom, settings, loading screens), the mode-select cutscene scene, and the
splash screen inside the first scene, keeping that scene's service objects.

Run from anywhere: python3 assets/tools/make_frontend.py
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_content import ASSETS, JEEPS, button, call, label, obj, panel, rect, shape, write  # noqa: E402
from native_billboards import menu_billboard  # noqa: E402
import make_rigs as rigs  # noqa: E402

CUTSCENE = "ModeSelectCutScene"
PRICES = [0, 1500, 3000, 4500, 6000]
VIDEO_PRICES = [0, 2, 3, 3, 4]
GOLD = (1, 0.85, 0.3)
DARK = (0.05, 0.1, 0.06, 1)
GREY = (0.3, 0.3, 0.3, 0.95)

M = "Menu"  # the menu manager's object
mm = lambda m, arg=None: call(M, "MenuManager", m, arg)


def canvas(name, order, children):
    return obj(name, components=[{"type": "Canvas", "sortingOrder": order}, rect((0, 0), (1, 1), size=(0, 0))],
               children=children)


def loading_screen(name, scene, seconds, mode_select=False, splash=False, active=False, title="LOADING..."):
    bar = obj("Bar", components=[rect((0.5, 0.2), (0.5, 0.2), size=(600, 24)),
                                 {"type": "Image", "color": list(GOLD), "imageType": 3, "fillMethod": 0,
                                  "fillAmount": 0}])
    return panel(name, DARK, active=active, extra=[
        {"type": "Splash", "sceneName": scene, "time": seconds, "progressBar": "%s/Bar" % name_path[name],
         "showMrec": not splash, "isModeSelect": mode_select, "isSplash": splash}],
        children=[label("Text", title, (0.5, 0.5), (0.5, 0.5), size=(700, 80), font=44, color=GOLD),
                  panel("Track", (0.15, 0.15, 0.15, 1), (0.5, 0.2), (0.5, 0.2), size=(600, 24)), bar])


name_path = {}  # loading screen name -> its object path, for the bar reference


def cash_label():
    return label("Cash", "0", (1, 1), (1, 1), (-110, -40), (180, 50), font=30, color=GOLD, align=5)


def screen(name, title, children, active=False):
    return panel(name, (0.04, 0.09, 0.05, 0.55), active=active,
                 children=[label("Title", title, (0.5, 1), (0.5, 1), (0, -60), (700, 80), font=48, color=GOLD),
                           cash_label()] + children)


def back(to, hooks=()):
    return button("Back", "BACK", list(hooks) + [mm("CurrentScreen", to)], (0, 1), (0, 1), (100, -40), (160, 60),
                  color=GREY)


def main_menu():
    b = lambda n, t, clicks, y: button(n, t, clicks, (0.5, 0.5), (0.5, 0.5), (0, y), (320, 70))
    return screen("MainMenu", "WILDTRAIL", [
        b("Play", "PLAY", [mm("PlayButton_AD"), mm("CurrentScreen", 1)], 90),
        b("Garage", "GARAGE", [mm("JeepSelect_AD"), mm("CurrentScreen", 4)], 10),
        b("Settings", "SETTINGS", [mm("Setting_AD"), mm("CurrentScreen", 5)], -70),
        b("Earn", "FREE COINS", [mm("CurrentScreen", 2)], -150),
        button("Rate", "RATE US", [mm("RateNow")], (0, 0), (0, 0), (110, 50), (180, 60), color=GREY),
        button("Privacy", "PRIVACY", [mm("OpenPrivacy")], (0, 0), (0, 0), (310, 50), (180, 60), color=GREY),
        button("Exit", "EXIT", [mm("CurrentScreen", 7)], (1, 0), (1, 0), (-110, 50), (180, 60), color=GREY),
        menu_billboard("MenuCanvas/MainMenu/ImmersiveAd", "main_menu"),
    ], active=True)


def mode_selection():
    return screen("ModeSelection", "SELECT MODE", [
        back(0, [mm("ModeSelectBack_AD")]),
        button("Story", "STORY MODE", [mm("ModeSelect_AD"), mm("LoadOverViewScene")], (0.5, 0.5), (0.5, 0.5), (0, 0),
               (380, 120), font=34),
        menu_billboard("MenuCanvas/ModeSelection/ImmersiveAd", "mode_selection"),
    ])


def earn_screen():
    return screen("FreeCoins", "FREE COINS", [
        back(0),
        button("WatchForCoins", "Earn", [mm("WatchVideoToGetCash")], (0.5, 0.5), (0.5, 0.5), (0, 0), (380, 100),
               font=32),
        panel("CoinsAdded", (0, 0, 0, 0.8), (0.5, 0.5), (0.5, 0.5), (0, -120), (500, 70), active=False,
              extra=[{"type": "HideObject", "timeToHide": 2}],
              children=[label("Text", "COINS ADDED!", (0, 0), (1, 1), size=(0, 0), font=30, color=GOLD)]),
    ])


def level_selection():
    buttons = []
    for i in range(5):
        lock = label("Lock", "LOCKED", (0.5, 0), (0.5, 0), (0, 20), (140, 30), font=18, color=(1, 0.4, 0.3))
        buttons.append(button("Level%d" % (i + 1), "LEVEL %d" % (i + 1),
                              [mm("SelectLevel", i), mm("LevelSelect_AD"), mm("CurrentScreen", 9)],
                              (0.5, 0.5), (0.5, 0.5), (-440 + 220 * i, 0), (190, 150), font=28, children=[lock]))
        # the lock icon must be the button's first child
        buttons[-1]["children"] = [lock] + buttons[-1]["children"][:-1]
    return screen("LevelSelection", "SELECT LEVEL", [back(1, [mm("LevelSelectBack_AD")])] + buttons)


def garage_screen():
    g = lambda n, t, clicks, pos, size, active=True, color=(0.15, 0.5, 0.25, 0.95): button(
        n, t, clicks, (0.5, 0), (0.5, 0), pos, size, active=active, color=color)
    bars = []
    for k, (n, t) in enumerate((("Speed", "SPEED"), ("Acceleration", "ACCELERATION"), ("Handling", "HANDLING"),
                                ("Brake", "BRAKE"))):
        y = -150 - 50 * k
        bars += [label(n + "Caption", t, (0, 1), (0, 1), (130, y), (220, 40), font=20, align=3),
                 panel(n + "Track", (0.15, 0.15, 0.15, 0.9), (0, 1), (0, 1), (380, y), (240, 18)),
                 obj(n + "Bar", components=[rect((0, 1), (0, 1), (380, y), (240, 18)),
                                            {"type": "Image", "color": list(GOLD), "imageType": 3, "fillMethod": 0,
                                             "fillAmount": 0}])]
    return screen("Garage", "GARAGE", [
        back(0),
        label("CarName", "", (0.5, 1), (0.5, 1), (0, -130), (500, 60), font=36),
        label("Price", "Purchased", (0.5, 0), (0.5, 0), (0, 200), (300, 50), font=30, color=GOLD),
        label("VideoPrice", "0", (0.5, 0), (0.5, 0), (260, 200), (80, 40), font=22),
        label("Watched", "0", (0.5, 0), (0.5, 0), (200, 200), (80, 40), font=22),
        g("Prev", "<", [mm("PrevCar")], (-420, 300), (90, 90)),
        g("Next", ">", [mm("NextCar")], (420, 300), (90, 90)),
        g("Buy", "BUY", [mm("PurchaseCar")], (0, 120), (240, 70), active=False),
        g("Video", "WATCH VIDEO", [mm("WatchVideoToUnlockCar")], (260, 120), (240, 70), active=False,
          color=(0.6, 0.35, 0.1, 0.95)),
        g("Select", "SELECT", [mm("SelectCar")], (0, 120), (240, 70)),
        g("EarnCoins", "Earn", [mm("WatchVideoToGetCash")], (-300, 120), (240, 70), color=(0.6, 0.35, 0.1, 0.95)),
        panel("NoCash", (0.5, 0.05, 0.05, 0.9), (0.5, 0.5), (0.5, 0.5), (0, 0), (520, 80), active=False,
              extra=[{"type": "HideObject", "timeToHide": 2}],
              children=[label("Text", "NOT ENOUGH COINS", (0, 0), (1, 1), size=(0, 0), font=30)]),
        panel("CoinsAdded", (0, 0, 0, 0.8), (0.5, 0.5), (0.5, 0.5), (0, -100), (500, 70), active=False,
              extra=[{"type": "HideObject", "timeToHide": 2}],
              children=[label("Text", "COINS ADDED!", (0, 0), (1, 1), size=(0, 0), font=30, color=GOLD)]),
    ] + bars)


def settings_screen(path, pause=False, dx=0):
    """The settings controls and the Setting component for the object at path, shifted dx to the right."""
    children = [label("QualityCaption", "GRAPHICS", (0.5, 0.5), (0.5, 0.5), (-420 + dx, 130), (200, 40), font=24)]
    s = lambda m, arg=None: call(path, "Setting", m, arg)
    for q, name in enumerate(("Low", "Medium", "High")):
        children.append(button("Quality%d" % q, name.upper(), [s("GraphicsControl", q)], (0.5, 0.5), (0.5, 0.5),
                               (-200 + 180 * q + dx, 130), (160, 60), color=GREY,
                               children=[label("Selected", "*", (1, 1), (1, 1), (-12, -12), (24, 24), font=22,
                                               color=GOLD, active=False)]))
    children.append(label("ControlCaption", "CONTROLS", (0.5, 0.5), (0.5, 0.5), (-420 + dx, 30), (200, 40), font=24))
    for c, name in enumerate(("Buttons", "Tilt", "Wheel", "Joystick")):
        children.append(button("Control%d" % c, name.upper(), [s("SelectControl", c)], (0.5, 0.5), (0.5, 0.5),
                               (-200 + 180 * c + dx, 30), (160, 60), color=GREY,
                               children=[label("Selected", "*", (1, 1), (1, 1), (-12, -12), (24, 24), font=22,
                                               color=GOLD, active=False)]))
    children += [
        label("VolumeCaption", "VOLUME", (0.5, 0.5), (0.5, 0.5), (-420 + dx, -70), (200, 40), font=24),
        obj("Volume", components=[rect((0.5, 0.5), (0.5, 0.5), (70 + dx, -70), (520, 30)),
                                  {"type": "Image", "color": [0.2, 0.2, 0.2, 0.9]},
                                  {"type": "Slider", "minValue": 0, "maxValue": 1,
                                   "onValueChanged": [s("UpdateVolume")]}]),
    ]
    setting = {"type": "Setting", "isPauseScreen": pause, "volumeSlider": path + "/Volume",
               "selectedGraphics": [path + "/Quality%d/Selected" % q for q in range(3)],
               "selectedControl": [path + "/Control%d/Selected" % c for c in range(4)]}
    return children, setting


def menu_settings():
    path = "MenuCanvas/Settings"
    children, setting = settings_screen(path)
    setting["controlSelector"] = path
    children.append(button("Save", "SAVE", [call(path, "Setting", "SaveSetting"), mm("CurrentScreen", 0)],
                           (0.5, 0), (0.5, 0), (0, 90), (240, 70)))
    from make_adtest import settings_entry  # it imports this module: not at the top
    children += settings_entry(path)
    s = screen("Settings", "SETTINGS", [back(0)] + children)
    s["components"] += [{"type": "ControlModeSelector"}, setting]
    return s


def advert_screen():
    return panel("AdvertScreen", (0.1, 0.1, 0.25, 1), active=False, children=[
        label("Text", "WILDTRAIL  -  NEW JEEPS IN THE GARAGE", (0.5, 0.5), (0.5, 0.5), size=(1000, 80), font=36,
              color=GOLD), cash_label()])


def exit_panel():
    return screen("Exit", "QUIT THE GAME?", [
        button("Yes", "YES", [mm("QuitGame")], (0.5, 0.5), (0.5, 0.5), (-140, 0), (220, 80), color=(0.6, 0.15, 0.1, 0.95)),
        button("No", "NO", [mm("CurrentScreen", 0)], (0.5, 0.5), (0.5, 0.5), (140, 0), (220, 80)),
    ])


def showroom_model(n):
    title, body, trim = JEEPS[n][0], JEEPS[n][1], JEEPS[n][2]
    path = "Showroom/Jeep%d" % n
    wheels = []
    for w, x, z in (("FL", -0.9, 1.3), ("FR", 0.9, 1.3), ("RL", -0.9, -1.3), ("RR", 0.9, -1.3)):
        wheels.append(shape("Wheel" + w, "Cylinder", (0.08, 0.08, 0.08), (x, 0.4, z), (0.8, 0.3, 0.8),
                            rotation=(0, 0, 90), extra=[{"type": "Animation", "clip": "Spin", "playAutomatically": False,
                                                         "clips": [rigs.wheel_spin(0.8)]}]))
    return obj("Jeep%d" % n, (0, 0, 0), (0, 150, 0), active=n == 0, components=[
        rigs.showroom_animator(call(path, "JeepSelectionAnim", "JeepStopIn"), call(path, "JeepSelectionAnim", "HideJeep"),
                               (-9, 0, 0), (0, 0, 0), (9, 0, 0)),
        {"type": "JeepSelectionAnim", "animator": path, "wheel": [path + "/Wheel" + w for w in ("FL", "FR", "RL", "RR")]},
    ], children=[
        shape("Body", "Box", body, (0, 0.85, 0), (1.8, 0.6, 3.9)),
        shape("Hood", "Box", body, (0, 1.15, 1.25), (1.7, 0.12, 1.3)),
        shape("Trim", "Box", trim, (0, 1.5, -0.6), (1.75, 0.1, 2.2)),
    ] + wheels)


def car_record(n):
    title, torque, drive, mass, top = JEEPS[n][0], JEEPS[n][3], JEEPS[n][5], JEEPS[n][6], JEEPS[n][7]
    figures = {"speed": round(top / 140, 2), "acceleration": round(torque / mass * 6, 2),
            "handling": round(0.55 + 0.15 * (drive - 1) + 0.03 * n, 2), "brake": round(0.5 + 0.08 * n, 2)}
    return {"carName": title, "carPrice": PRICES[n], "videoPrice": VIDEO_PRICES[n],
            "carModel": "Showroom/Jeep%d" % n, "carProperties": [figures]}


def audio_manager():
    clip = lambda name, length: {"name": name, "length": length}
    return obj("AudioManager", components=[
        {"type": "AudioSource", "playOnAwake": False, "loop": True, "volume": 0.15},
        {"type": "AudioManager", "audioSourceShorts": "AudioManager/Shorts", "musicAudioSource": "AudioManager",
         "hornClip": clip("horn", 0.7), "engineStart": clip("engineStart", 1.8), "checkPoint": clip("checkpoint", 1.0),
         "coinCollect": clip("coin", 0.4), "buttonClick": clip("buttonClick", 0.06), "menuMusic": clip("menuMusic", 20),
         "musicClips": [clip("gameplayMusic1", 20), clip("gameplayMusic2", 20), clip("gameplayMusic3", 20)]}],
        children=[obj("Shorts", components=[{"type": "AudioSource", "playOnAwake": False}])])


def menu_scene():
    c = "MenuCanvas/"
    name_path.update({"Overview": c + "Overview", "LoadingGameplay": c + "LoadingGameplay"})
    screens = [main_menu(), mode_selection(), earn_screen(), level_selection(), garage_screen(), menu_settings(),
               advert_screen(), exit_panel(),
               loading_screen("Overview", CUTSCENE, 1.5, mode_select=True),
               loading_screen("LoadingGameplay", "Gameplay", 1.5)]
    names = [s["name"] for s in screens]
    cash = [c + n + "/Cash" for n in names if n not in ("Overview", "LoadingGameplay")]
    gp = c + "Garage/"
    manager = {"type": "MenuManager", "allScreen": [c + n for n in names], "allScreenText": cash,
               "modeSelectionImmersiveAd": c + "ModeSelection/ImmersiveAd",
               "mainMenuImmersiveAd": c + "MainMenu/ImmersiveAd", "earnCash": gp + "EarnCoins/Label",
               "showAdScreen": False, "levels": [c + "LevelSelection/Level%d" % (i + 1) for i in range(5)],
               "coinsAddedAfterVideo": gp + "CoinsAdded", "carSpeedFiller": gp + "SpeedBar",
               "carAccelerationFiller": gp + "AccelerationBar", "carHandlingFiller": gp + "HandlingBar",
               "carBrakeFiller": gp + "BrakeBar", "purchaseButtn": gp + "Buy", "videoButton": gp + "Video",
               "carSelectedButton": gp + "Select", "carNameText": gp + "CarName", "purchasePriceText": gp + "Price",
               "videoPriceText": gp + "VideoPrice", "totalVideoWatched_forCurrentCar": gp + "Watched",
               "nextJeep": gp + "Next", "noCash": gp + "NoCash",
               "carSelection": [car_record(n) for n in range(len(JEEPS))]}
    return {"objects": [
        obj(M, components=[manager]),
        obj("MainCamera", (0, 3.2, -9.5), (12, 0, 0), components=[
            {"type": "Camera", "fieldOfView": 50, "farClipPlane": 200}, {"type": "AudioListener"}]),
        obj("Sun", None, (50, -30, 0), components=[{"type": "Light", "intensity": 1.05}]),
        obj("Showroom", (2.2, 0, 0), children=[shape("Floor", "Box", (0.25, 0.3, 0.22), (0, -0.05, 0), (16, 0.1, 10))] +
            [showroom_model(n) for n in range(len(JEEPS))]),
        canvas("MenuCanvas", 0, screens),
        audio_manager(),
    ]}


def cutscene_scene():
    d = "Director"
    cs = lambda m: call(d, "ModeSelectCutScene", m)
    fade_path = "FadeCanvas/Fade"
    fade = obj("Fade", active=False, components=[
        rect((0, 0), (1, 1), size=(0, 0)), {"type": "Image", "color": [0, 0, 0, 1]},
        {"type": "CanvasGroup", "alpha": 0}, {"type": "FadeInOut"},
        rigs.fade(call(fade_path, "FadeInOut", "OnFadeEvent"), call(fade_path, "FadeInOut", "OnComplete"))])

    def shot(n, position, rotation, length, caption):
        end = {"time": length, "call": call("Shots/Shot%d" % n, "CutSceneCameraEvent", "OnCamera1_End")}
        return obj("Shot%d" % n, position, rotation, active=False, components=[
            {"type": "Camera", "fieldOfView": 55, "farClipPlane": 300}, {"type": "CutSceneCameraEvent"},
            {"type": "Timeline", "duration": length, "events": [end]}],
            children=[obj("Caption", components=[rect((0.5, 0), (0.5, 0), (0, 80), (1100, 60)),
                                                 {"type": "Text", "text": caption, "fontSize": 30,
                                                  "color": [1, 1, 1], "alignment": 4}])])
    opening = obj("Opening", (0, 6, -20), (10, 0, 0), components=[
        {"type": "Camera", "fieldOfView": 60, "farClipPlane": 300}])
    story = canvas("StoryCanvas", 0, [
        label("OpeningText", "Deep in the wildlife park, a ranger's jeep waits at the gate...", (0.5, 0), (0.5, 0),
              (0, 80), (1100, 60), font=30)])
    world = obj("Park", children=[
        shape("Ground", "Box", (0.3, 0.45, 0.2), (0, -0.5, 0), (200, 1, 200)),
        shape("Road", "Box", (0.45, 0.38, 0.28), (0, 0.01, 0), (8, 0.02, 200)),
        shape("Gate", "Box", (0.4, 0.25, 0.12), (0, 2.5, 20), (12, 0.6, 0.6)),
        shape("Jeep", "Box", JEEPS[0][1], (0, 0.9, 0), (1.8, 0.9, 3.9)),
        shape("Tree1", "Cone", (0.15, 0.4, 0.15), (-10, 3, 15), (3, 6, 3)),
        shape("Tree2", "Cone", (0.15, 0.4, 0.15), (12, 3, 8), (3, 6, 3)),
    ])
    panels = canvas("FadeCanvas", 10, [
        panel("FadeOut", (0, 0, 0, 0.25), children=[]),
        panel("FadeIn", (0, 0, 0, 0.85), active=False),
        button("Skip", "SKIP", [cs("WatchVideoToSkipIntro")], (1, 0), (1, 0), (-110, 60), (180, 70), color=GREY),
        fade,
    ])
    name_path["LoadingMenu"] = "LoadingCanvas/LoadingMenu"
    loads = canvas("LoadingCanvas", 20, [loading_screen("LoadingMenu", "Menu", 1.5)])
    return {"objects": [
        obj(d, components=[{"type": "ModeSelectCutScene", "fadeInPanel": "FadeCanvas/FadeIn",
                            "fadeOutPaenl": "FadeCanvas/FadeOut", "loadingMenu": "LoadingCanvas/LoadingMenu",
                            "fadeInOut": fade_path,
                            "cutScenes": ["Shots/Opening", "Shots/Shot1", "Shots/Shot2", "Shots/Shot3"],
                            "skipButton": "FadeCanvas/Skip"}]),
        obj("Shots", children=[opening,
                               shot(1, (6, 2, -6), (8, -40, 0), 4.0, "The ranger starts the old jeep."),
                               shot(2, (-5, 1.5, 8), (5, 150, 0), 4.0, "Somewhere ahead, someone needs help."),
                               shot(3, (0, 12, -12), (35, 0, 0), 4.0, "The trail begins.")]),
        obj("Sun", None, (50, -30, 0), components=[{"type": "Light", "intensity": 1.05}]),
        world, story, panels, loads,
    ]}


def splash_scene():
    path = os.path.join(ASSETS, "Scenes", "Splash.json")
    with open(path) as f:
        scene = json.load(f)
    name_path["Splash"] = "SplashCanvas/Splash"
    mine = canvas("SplashCanvas", 30, [loading_screen("Splash", "Menu", 1.0, splash=True, active=True,
                                                      title="WILDTRAIL")])
    camera = obj("SplashCamera", components=[{"type": "Camera", "fieldOfView": 60}])
    # The services of the first scene belong to others: only our own objects are replaced.
    scene["objects"] = [o for o in scene["objects"] if o.get("name") not in ("SplashCanvas", "SplashCamera")]
    scene["objects"] += [camera, mine]
    with open(path, "w") as f:
        json.dump(scene, f, indent=2)
        f.write("\n")


def build_list():
    path = os.path.join(ASSETS, "Scenes.json")
    with open(path) as f:
        scenes = json.load(f)
    for name in (CUTSCENE, "AdTest"):
        if name not in scenes["scenes"]:
            scenes["scenes"].append(name)
    with open(path, "w") as f:
        json.dump(scenes, f)
        f.write("\n")


def main():
    from make_placements import add_cutscene_placements, add_menu_placements  # MREC panels, connectivity checks
    from make_adsmanager import add_cutscene_service, add_menu_service  # the placement service, extra controls
    from make_shop import add_menu_shop, add_splash_store  # the shop and the first scene's store object
    write("Scenes/Menu", add_menu_shop(add_menu_service(add_menu_placements(menu_scene()))))
    write("Scenes/" + CUTSCENE, add_cutscene_service(add_cutscene_placements(cutscene_scene())))
    splash_scene()
    add_splash_store()
    __import__("make_adtest").main()
    build_list()


if __name__ == "__main__":
    main()
