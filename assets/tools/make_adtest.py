#!/usr/bin/env python3
"""Writes the ad test scene: a console of buttons that load, show and hide every advert
format through the ad controller, the label that mirrors the latest log line, the
long-lived listener of the controller's notifications, and a way back to the menu.
Also gives the menu's settings screen its hidden way in.

Each test screen is a panel function in PANELS; the panels share the screen in columns.

Run from anywhere: python3 assets/tools/make_adtest.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_content import button, call, label, obj, rect, write  # noqa: E402
from make_frontend import DARK, GOLD, GREY, canvas  # noqa: E402
from make_shop import store_test_panel  # noqa: E402
from make_adsmanager import service  # noqa: E402
from make_placements import checker, timer_ad_canvas  # noqa: E402

SCENE = "AdTest"
CANVAS = "AdTestCanvas"
CONSOLE = CANVAS + "/AdConsole"
REMOTE_KEY = "Rewarded_cash_Price"

# One row per format: its caption and its buttons (operation of TestingAds, text).
ROWS = [
    ("INTERSTITIAL", [("RequestInterstitilAd", "LOAD"), ("ShowInterstitilAd", "SHOW")]),
    ("STATIC", [("RequestStaticAd", "LOAD"), ("ShowStaticAd", "SHOW")]),
    ("REWARDED", [("RequestRewardedAd", "LOAD"), ("ShowRewardedAd", "SHOW"), ("CheckAndShowRewardedAd", "CHECK")]),
    ("REWARDED INTER.", [("RequestRewardedInterstitialAd", "LOAD"), ("ShowRewardedInterstitialAd", "SHOW")]),
    ("BANNER", [("ShowBanner", "SHOW"), ("HideBanner", "HIDE"), ("DestroyBanner", "DESTROY")]),
    ("ADAPTIVE", [("ShowAdaptiveBanner", "SHOW"), ("HideAdaptiveBanner", "HIDE"),
                  ("DestroyAdaptiveBanner", "DESTROY")]),
    ("MREC", [("ShowNativeBanner", "SHOW"), ("HideNativeBanner", "HIDE"), ("DestroyNativeBanner", "DESTROY")]),
    ("APP OPEN", [("ShowAppOpen", "SHOW")]),
    ("TOOLS", [("ShowDebugger", "DEBUGGER"), ("ShowRateUs", "RATE US")]),
]


def ad_console(path):
    """The ad controller's buttons, in a panel at path."""
    rows = []
    step = 1.0 / len(ROWS)
    for k, (caption, buttons) in enumerate(ROWS):
        top, bottom = 1 - k * step, 1 - (k + 1) * step + 0.012
        rows.append(label(caption.replace(" ", "").replace(".", "") + "Caption", caption, (0, bottom), (0.25, top),
                          size=(0, 0), font=20, color=GOLD, align=3))
        for j, (operation, text) in enumerate(buttons):
            left = 0.26 + 0.245 * j
            rows.append(button(operation, text, [call(path, "TestingAds", operation)], (left, bottom),
                               (left + 0.235, top), (0, 0), (0, 0), font=20))
    return obj("AdConsole", components=[{"type": "TestingAds", "debugText": CANVAS + "/DebugText"}],
               children=rows)


# The placement service's and the screens' own controls that no game screen carries: the
# ad inspector, the service's top-centre banner, one more timer-advert loop and a connectivity retry.
PLACEMENT_ROWS = [
    ("INSPECTOR", [("AdsManager", "AdsManager", "OpenAdInspector", "OPEN")]),
    ("TOP BANNER", [("AdsManager", "AdsManager", "InitializeBannerAdsTopCenter", "INIT"),
                    ("AdsManager", "AdsManager", "ShowBannerTop", "SHOW"),
                    ("AdsManager", "AdsManager", "HideBannerTop", "HIDE")]),
    ("", [("AdsManager", "AdsManager", "UnRegisterBannerEvents", "UNREGISTER")]),
    ("TIMER AD", [("TimerAdCanvas", "InGameTimerAd", "StartTimerAd", "START")]),
    ("NETWORK", [(CANVAS, "InternetAvailabilityTestScript", "Retry_Btn_Clicked", "RETRY")]),
]


def placement_tools(path):
    """The placement controls, in a panel at path."""
    rows = []
    step = 1.0 / len(PLACEMENT_ROWS)
    for k, (caption, buttons) in enumerate(PLACEMENT_ROWS):
        top, bottom = 1 - k * step, 1 - (k + 1) * step + 0.012
        if caption:
            rows.append(label(caption.replace(" ", "") + "Caption", caption, (0, bottom), (0.34, top), size=(0, 0),
                              font=16, color=GOLD, align=3))
        for j, (target, component, operation, text) in enumerate(buttons):
            left = 0.35 + 0.22 * j
            rows.append(button(operation, text, [call(target, component, operation)], (left, bottom),
                               (left + 0.21, top), (0, 0), (0, 0), font=14))
    return obj(path.rsplit("/", 1)[-1], children=rows)


PANELS = [(ad_console, CONSOLE), (store_test_panel, CANVAS + "/StoreTest"),
          (placement_tools, CANVAS + "/PlacementTools")]
# The share of the width each panel takes: the store's rows are laid out in pixels.
WIDTHS = [0.38, 0.37, 0.25]


def column(panel, k):
    """Places the k-th panel in its column between the title and the log label."""
    left = sum(WIDTHS[:k])
    panel.setdefault("components", []).insert(0, rect((left + 0.01, 0.25), (left + WIDTHS[k] - 0.01, 0.86),
                                                      size=(0, 0)))
    return panel


def scene():
    panels = [column(make(path), k) for k, (make, path) in enumerate(PANELS)]
    screen = canvas(CANVAS, 0, [
        obj("Background", components=[rect((0, 0), (1, 1), size=(0, 0)), {"type": "Image", "color": list(DARK)}]),
        label("Title", "AD TEST", (0.5, 1), (0.5, 1), (0, -50), (600, 70), font=40, color=GOLD),
        button("Back", "BACK", [call("MenuLoader", "LoadSceneManager", "LoadScene")], (0, 1), (0, 1), (100, -40),
               (160, 60), color=GREY),
        label("DebugText", "", (0.5, 0), (0.5, 0), (0, 95), (1200, 170), font=18, align=0),
    ] + panels)
    screen["components"].append(checker(False))  # tells the tester only, as the menu's does
    return {"objects": [
        service(),
        obj("AdTestCamera", components=[{"type": "Camera", "fieldOfView": 60}]),
        obj("PluginCallbacks", components=[{"type": "PluginCallbacksTest", "dummyRemoteKey": REMOTE_KEY}]),
        # Bound, never started: an inactive loader switches only when the back button asks.
        obj("MenuLoader", active=False, components=[{"type": "LoadSceneManager", "sceneName": "Menu"}]),
        screen,
        timer_ad_canvas("TimerAdCanvas"),
    ]}


def settings_entry(screen_path):
    """The hidden ways in from the menu's settings screen at screen_path, bare corners of it:
    the ad test scene (bottom left) and the mediation's ad inspector (bottom right)."""
    loader = screen_path + "/AdTestLoader"
    return [
        obj("AdTestLoader", active=False, components=[{"type": "LoadSceneManager", "sceneName": SCENE}]),
        button("AdTest", "", [call(loader, "LoadSceneManager", "LoadScene")], (0, 0), (0, 0), (40, 40), (80, 80),
               color=(0, 0, 0, 0)),
        button("AdInspector", "", [call("Menu", "MenuManager", "OpenAdInspector")], (1, 0), (1, 0), (-40, 40),
               (80, 80), color=(0, 0, 0, 0)),
    ]


def main():
    write("Scenes/" + SCENE, scene())


if __name__ == "__main__":
    main()
