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
from make_content import (ASSETS, COURSES, JEEPS, Road, audio_manager, button, call, climb_profile,  # noqa: E402
                          finish_arch, frame_of, ground_at, jeep_look, jeep_model, label, look, obj, panel, person,
                          r3, rect, rider, shape, terrain, tree, write)
import random  # noqa: E402
from native_billboards import menu_billboard  # noqa: E402
from menu_layout import BANNER_CLEAR, MENU_SIDE, back_button, cash_label, choice_button, title  # noqa: E402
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


def screen(name, text, children, active=False, low_title=False):
    """A menu screen; low_title for the screens that show an MREC in the top-left corner."""
    return panel(name, (0.04, 0.09, 0.05, 0.55), active=active,
                 children=[title(text, low_title), cash_label()] + children)


def back(to, hooks=()):
    return back_button(list(hooks) + [mm("CurrentScreen", to)])


def main_menu():
    # The column stands in the lower part of the screen, under the showroom jeep.
    b = lambda n, t, clicks, y: button(n, t, clicks, (0.5, 0), (0.5, 0), (0, BANNER_CLEAR + 35 + y), (300, 64))
    return screen("MainMenu", "WILDTRAIL", [
        b("Play", "PLAY", [mm("PlayButton_AD"), mm("CurrentScreen", 1)], 222),
        b("Garage", "GARAGE", [mm("JeepSelect_AD"), mm("CurrentScreen", 4)], 148),
        b("Settings", "SETTINGS", [mm("Setting_AD"), mm("CurrentScreen", 5)], 74),
        b("Earn", "FREE COINS", [mm("CurrentScreen", 2)], 0),
        button("Rate", "RATE US", [mm("RateNow")], (0, 0), (0, 0), (100, 110), (160, 56), color=GREY),
        button("Privacy", "PRIVACY", [mm("OpenPrivacy")], (0, 0), (0, 0), (100, 44), (160, 56), color=GREY),
        button("Exit", "EXIT", [mm("CurrentScreen", 7)], (1, 0), (1, 0), (-100, 44), (160, 56), color=GREY),
        menu_billboard("MenuCanvas/MainMenu/ImmersiveAd", "main_menu", height=MENU_SIDE),
    ], active=True)


def mode_selection():
    return screen("ModeSelection", "SELECT MODE", [
        back(0, [mm("ModeSelectBack_AD")]),
        button("Story", "STORY MODE", [mm("ModeSelect_AD"), mm("LoadOverViewScene")], (0.5, 0.5), (0.5, 0.5),
               (0, -170), (360, 110), font=34),
        menu_billboard("MenuCanvas/ModeSelection/ImmersiveAd", "mode_selection"),
    ], low_title=True)


def earn_screen():
    return screen("FreeCoins", "FREE COINS", [
        back(0),
        button("WatchForCoins", "WATCH A VIDEO FOR COINS", [mm("WatchVideoToGetCash")], (0.5, 0.5), (0.5, 0.5), (0, 0),
               (460, 100), font=30),
        panel("CoinsAdded", (0, 0, 0, 0.8), (0.5, 0.5), (0.5, 0.5), (0, -120), (500, 70), active=False,
              extra=[{"type": "HideObject", "timeToHide": 2}],
              children=[label("Text", "COINS ADDED!", (0, 0), (1, 1), size=(0, 0), font=30, color=GOLD)]),
    ])


def level_selection():
    buttons = []
    for i in range(5):
        # Five shares of the width, so the row fits a portrait screen as well as a wide one.
        lock = label("Lock", "LOCKED", (0, 0), (1, 0), (0, 20), (-8, 30), font=18, color=(1, 0.4, 0.3))
        left = 0.035 + 0.188 * i
        buttons.append(button("Level%d" % (i + 1), "LEVEL %d" % (i + 1),
                              [mm("SelectLevel", i), mm("LevelSelect_AD"), mm("CurrentScreen", 9)],
                              (left, 0.5), (left + 0.172, 0.5), (0, 0), (0, 150), font=24, children=[lock]))
        # the lock icon must be the button's first child
        buttons[-1]["children"] = [lock] + buttons[-1]["children"][:-1]
    return screen("LevelSelection", "SELECT LEVEL", [back(1, [mm("LevelSelectBack_AD")])] + buttons)


def garage_screen():
    g = lambda n, t, clicks, x, active=True, color=(0.15, 0.5, 0.25, 0.95), children=None: button(
        n, t, clicks, (0.5, 0), (0.5, 0), (x, BANNER_CLEAR + 75), (210, 64), active=active, color=color,
        children=children)
    side = lambda n, t, clicks, x: button(n, t, clicks, (0.5, 0.45), (0.5, 0.45), (x, 0), (80, 80))
    bars = []
    for k, (n, t) in enumerate((("Speed", "SPEED"), ("Acceleration", "ACCELERATION"), ("Handling", "HANDLING"),
                                ("Brake", "BRAKE"))):
        # A narrow block in the top-left corner, each caption over its bar, clear of the showroom jeep.
        y = -140 - 46 * k
        bars += [label(n + "Caption", t, (0, 1), (0, 1), (120, y), (200, 26), font=18, align=3),
                 panel(n + "Track", (0.15, 0.15, 0.15, 0.9), (0, 1), (0, 1), (120, y - 22), (200, 12)),
                 obj(n + "Bar", components=[rect((0, 1), (0, 1), (120, y - 22), (200, 12)),
                                            {"type": "Image", "color": list(GOLD), "imageType": 3, "fillMethod": 0,
                                             "fillAmount": 0}])]
    # What a jeep for sale costs, shown with its buy button: the price and the videos watched of those needed.
    progress = lambda n, t, x, w, font=22, color=(1, 1, 1): label(n, t, (0.5, 1), (0.5, 1), (x, 70), (w, 36),
                                                                    font=font, color=color)
    for_sale = [label("PriceCaption", "PRICE", (0.5, 1), (0.5, 1), (-105, 30), (120, 36), font=20, align=5),
                progress("VideosCaption", "VIDEOS", -60, 120, font=20),
                progress("Watched", "0", 20, 40), progress("Of", "/", 45, 20), progress("VideoPrice", "0", 70, 40)]
    price = label("Price", "Purchased", (0.5, 0), (0.5, 0), (0, BANNER_CLEAR + 137), (220, 40), font=28, color=GOLD)
    return screen("Garage", "GARAGE", [
        back(0),
        label("CarName", "", (0.5, 1), (0.5, 1), (0, -120), (500, 50), font=34),
        price,
        side("Prev", "<", [mm("PrevCar")], -300),
        side("Next", ">", [mm("NextCar")], 300),
        g("Buy", "BUY", [mm("PurchaseCar")], 0, active=False, children=for_sale),
        g("Video", "WATCH VIDEO", [mm("WatchVideoToUnlockCar")], 230, active=False, color=(0.6, 0.35, 0.1, 0.95)),
        g("Select", "SELECT", [mm("SelectCar")], 0),
        g("EarnCoins", "Earn", [mm("WatchVideoToGetCash")], -230, color=(0.6, 0.35, 0.1, 0.95)),
        panel("NoCash", (0.5, 0.05, 0.05, 0.9), (0.5, 0.5), (0.5, 0.5), (0, 0), (440, 80), active=False,
              extra=[{"type": "HideObject", "timeToHide": 2}],
              children=[label("Text", "NOT ENOUGH COINS", (0, 0), (1, 1), size=(0, 0), font=30)]),
        panel("CoinsAdded", (0, 0, 0, 0.8), (0.5, 0.5), (0.5, 0.5), (0, -100), (500, 70), active=False,
              extra=[{"type": "HideObject", "timeToHide": 2}],
              children=[label("Text", "COINS ADDED!", (0, 0), (1, 1), size=(0, 0), font=30, color=GOLD)]),
    ] + bars)


def settings_screen(path, pause=False):
    """The settings controls and the Setting component for the object at path: one centred
    column of captions over rows of choices, narrow enough for a portrait screen."""
    s = lambda m, arg=None: call(path, "Setting", m, arg)
    caption = lambda n, t, y: label(n, t, (0.5, 0.5), (0.5, 0.5), (0, y), (300, 36), font=24, color=GOLD)
    children = [caption("QualityCaption", "GRAPHICS", 130)]
    for q, name in enumerate(("Low", "Medium", "High")):
        children.append(choice_button("Quality%d" % q, name.upper(), [s("GraphicsControl", q)], (-166 + 166 * q, 82),
                                      (150, 56)))
    children.append(caption("ControlCaption", "CONTROLS", 24))
    for c, name in enumerate(("Buttons", "Tilt", "Wheel", "Joystick")):
        children.append(choice_button("Control%d" % c, name.upper(), [s("SelectControl", c)], (-249 + 166 * c, -24),
                                      (150, 56)))
    children += [
        caption("VolumeCaption", "VOLUME", -82),
        obj("Volume", components=[rect((0.5, 0.5), (0.5, 0.5), (0, -122), (480, 30)),
                                  {"type": "Image", "color": [0.2, 0.2, 0.2, 0.9]},
                                  {"type": "Slider", "minValue": 0, "maxValue": 1,
                                   "onValueChanged": [s("UpdateVolume")]}]),
    ]
    setting = {"type": "Setting", "isPauseScreen": pause, "volumeSlider": path + "/Volume",
               "selectedGraphics": [path + "/Quality%d/Selected" % q for q in range(3)],
               "selectedControl": [path + "/Control%d/Selected" % c for c in range(4)]}
    return children, setting


def pause_settings_page(path, after_save):
    """The settings as a page over the pause panel: saving stores them and runs after_save,
    back returns to the panel's column."""
    children, setting = settings_screen(path, pause=True)
    setting["controlSelector"] = path  # a mode chosen while paused drives from the resume
    pages = path.rsplit("/", 1)[0]
    children += [
        button("Save", "SAVE", [call(path, "Setting", "SaveSetting")] + after_save, (0.5, 0), (0.5, 0),
               (0, BANNER_CLEAR + 40), (240, 64)),
        back_button([call(pages, "PanelPages", "ShowPage", -1)]),
    ]
    return panel(path.rsplit("/", 1)[1], (0.03, 0.07, 0.04, 1), active=False, extra=[{"type": "ControlModeSelector"}, setting],
                 children=[title("SETTINGS", low=True)] + children)


def menu_settings():
    path = "MenuCanvas/Settings"
    children, setting = settings_screen(path)
    setting["controlSelector"] = path
    children.append(button("Save", "SAVE", [call(path, "Setting", "SaveSetting"), mm("CurrentScreen", 0)],
                           (0.5, 0), (0.5, 0), (0, BANNER_CLEAR + 40), (240, 64)))
    from make_adtest import settings_entry  # it imports this module: not at the top
    children += settings_entry(path)
    s = screen("Settings", "SETTINGS", [back(0)] + children, low_title=True)
    s["components"] += [{"type": "ControlModeSelector"}, setting]
    return s


def advert_screen():
    return panel("AdvertScreen", (0.1, 0.1, 0.25, 1), active=False, children=[
        label("Text", "WILDTRAIL  -  NEW JEEPS IN THE GARAGE", (0.5, 0.5), (0.5, 0.5), size=(1000, 80), font=36,
              color=GOLD), cash_label()])


def exit_panel():
    return screen("Exit", "QUIT THE GAME?", low_title=True, children=[
        button("Yes", "YES", [mm("QuitGame")], (0.5, 0.5), (0.5, 0.5), (-130, -60), (220, 80),
               color=(0.6, 0.15, 0.1, 0.95)),
        button("No", "NO", [mm("CurrentScreen", 0)], (0.5, 0.5), (0.5, 0.5), (130, -60), (220, 80)),
    ])


def showroom_model(n):
    title, body, trim, roof = JEEPS[n][0], JEEPS[n][1], JEEPS[n][2], JEEPS[n][8]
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
        obj("Body", children=jeep_look(body, trim, roof)),
    ] + wheels)


def car_record(n):
    title, torque, drive, mass, top = JEEPS[n][0], JEEPS[n][3], JEEPS[n][5], JEEPS[n][6], JEEPS[n][7]
    figures = {"speed": round(top / 140, 2), "acceleration": round(torque / mass * 6, 2),
            "handling": round(0.55 + 0.15 * (drive - 1) + 0.03 * n, 2), "brake": round(0.5 + 0.08 * n, 2)}
    return {"carName": title, "carPrice": PRICES[n], "videoPrice": VIDEO_PRICES[n],
            "carModel": "Showroom/Jeep%d" % n, "carProperties": [figures]}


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
               "videoPriceText": gp + "Buy/VideoPrice", "totalVideoWatched_forCurrentCar": gp + "Buy/Watched",
               "nextJeep": gp + "Next", "noCash": gp + "NoCash",
               "carSelection": [car_record(n) for n in range(len(JEEPS))]}
    return {"objects": [
        obj(M, components=[manager]),
        # Looking down on the showroom so the jeep stands above the menu's button column.
        obj("MainCamera", (0, 3.2, -9.5), (26, 0, 0), components=[
            {"type": "Camera", "fieldOfView": 50, "farClipPlane": 200}, {"type": "AudioListener"}]),
        obj("Sun", None, (50, -30, 0), components=[{"type": "Light", "intensity": 1.05}]),
        obj("Showroom", (0, 0, 0), children=[shape("Floor", "Box", (0.25, 0.3, 0.22), (0, -0.05, 0), (16, 0.1, 10))] +
            [showroom_model(n) for n in range(len(JEEPS))]),
        canvas("MenuCanvas", 0, screens),
        audio_manager(0.15),
    ]}


def cutscene_scene():
    d = "Director"
    cs = lambda m: call(d, "ModeSelectCutScene", m)
    fade_path = "FadeCanvas/Fade"
    fade = obj("Fade", active=False, components=[
        rect((0, 0), (1, 1), size=(0, 0)), {"type": "Image", "color": [0, 0, 0, 1]},
        {"type": "CanvasGroup", "alpha": 0}, {"type": "FadeInOut"},
        rigs.fade(call(fade_path, "FadeInOut", "OnFadeEvent"), call(fade_path, "FadeInOut", "OnComplete"))])

    park = ModeSelectPark()

    def caption(text):
        # Across the width left of the skip button and above the banner, wrapped on a narrow screen.
        return canvas("Caption", 12, [panel("Band", (0, 0, 0, 0.5), (0, 0), (1, 0), (-100, 130), (-240, 100), children=[
            label("Text", text, (0, 0), (1, 1), size=(-20, 0), font=30)])])

    def shot(n, spot, target, length, text, subject, follow=None):
        end = {"time": length, "call": call("Shots/Shot%d" % n, "CutSceneCameraEvent", "OnCamera1_End")}
        comps = [{"type": "Camera", "fieldOfView": 55, "farClipPlane": 300}, {"type": "CutSceneCameraEvent"},
                 {"type": "Timeline", "duration": length, "events": [end]},
                 {"type": "ShotSubject", "subject": "Park/" + subject}]
        if follow:  # a slow move that keeps the subject in frame
            comps.append({"type": "PathFollower", "points": [park.at(*q) for q in follow], "speed": 0.8,
                          "moveOnEnable": True, "faceAlongPath": False})
        p = park.at(*spot)
        return obj("Shot%d" % n, p, look(p, park.at(*target)), active=False, components=comps, children=[caption(text)])
    p = park.at(-16, -7, 7)
    opening = obj("Opening", p, look(p, park.at(8, 1, 2)), components=[
        {"type": "Camera", "fieldOfView": 60, "farClipPlane": 300}],
        children=[caption("Deep in the wildlife park, a ranger's jeep waits at the gate...")])
    world = park.world()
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
                               shot(1, (2.6, 3.4, 1.7), (0.5, 3.0, 1.1), 4.0, "The ranger starts the old jeep.", "Ranger",
                                    follow=[(2.6, 3.4, 1.7), (3.6, 3.0, 1.7)]),
                               shot(2, (-6, 2.5, 3.2), (16, 0, 3.5), 4.0, "Somewhere ahead, someone needs help.", "Gate"),
                               shot(3, (-7, -3.5, 5.5), (0.5, 0, 0.8), 4.0, "The trail begins.", "Jeep",
                                    follow=[(-7, -3.5, 5.5), (-5.5, -2.5, 4.8)])]),
        obj("Sun", None, (50, -30, 0), components=[{"type": "Light", "intensity": 1.05}]),
        park.air(), world, panels, loads,
    ]}


class ModeSelectPark:
    """The park gate of the first course, as the cutscene films it: the same terrain, trees and
    jeep as the level, with the ranger and the riders, laid out along the road's first metres."""

    START = 10.0  # metres along the course's road where the scene stands

    def __init__(self):
        self.course = COURSES[0]
        self.road = Road(self.course["controls"], climb_profile(6.0, self.course["climbs"]))
        _, _, self.at_road = frame_of(self.road, self.START)

    def at(self, ahead, side, up=0.0):
        """A point beside the road, `up` metres over the ground there."""
        x, _, z = self.at_road(ahead, side)
        return [round(x, 3), round(ground_at(self.course, self.road, x, z)[0] + up, 3), round(z, 3)]

    def world(self):
        _, yaw = self.road.at(self.START)
        rng = random.Random(5)
        trees = [tree("acacia", "Tree_%d" % k, self.at(a, side, -0.2), rng)
                 for k, (a, side) in enumerate([(-12, 12), (4, -13), (18, 14), (30, -12), (-4, 16), (42, 11)])]
        jeep = jeep_model("Jeep", 0, self.at(0, 0), yaw, active=True)
        jeep["children"] = [c for c in jeep["children"] if c["name"] != "Cab"]  # open-topped: the riders show
        jeep["children"] += [dict(r, active=True, position=[r["position"][0], 1.15, r["position"][2]]) for r in (
            rider("Driver", -0.4, -0.05, (0.85, 0.75, 0.5), hat=(0.55, 0.45, 0.3)),
            rider("Guide", 0.4, -0.05, (0.3, 0.45, 0.3)), rider("Visitor", 0.0, -0.95, (0.2, 0.35, 0.7), hat=(0.9, 0.9, 0.9)))]
        ranger = person("Ranger", self.at(0.5, 3.0), (0.55, 0.5, 0.3), (0.55, 0.45, 0.3), yaw - 90)
        gate = finish_arch("Gate", self.at(16, 0), yaw)
        return obj("Park", children=[terrain(self.course, self.road), jeep, ranger, gate] + trees)

    def air(self):
        c = self.course
        return obj("Air", components=[{"type": "RenderSettings", "ambientLight": r3(c["ambient"]), "fog": True,
                                       "fogColor": r3(c["fog"]), "fogStartDistance": 70, "fogEndDistance": 320}])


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
