#!/usr/bin/env python3
"""Writes the rate-us dialog: its two object templates, one for a landscape and one for a
portrait screen, and the gameplay scene's rate-us panel built from the landscape one.

The dialog asks for one to five stars; a star answers by itself after a moment, "later"
closes it, and a thank-you view shows for fewer than four stars.

Run through make_content.py, which builds the gameplay scene.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_content import button, call, label, obj, rect, write  # noqa: E402

LANDSCAPE = "NativeAndroidRateDialogMenu"
PORTRAIT = "PotraitNativeAndroidRateDialogMenu"
LISTENER = "NativeAndroidRateDialogListener"
STARS = 5
GOLD = (1, 0.85, 0.3)
SORTING_ORDER = 15  # over the level-complete screen, under the loading screens

# Per orientation: the dialog's size, a star's size and the gap between stars.
LAYOUTS = {
    LANDSCAPE: dict(dialog=(660, 420), star=90, gap=22),
    PORTRAIT: dict(dialog=(500, 640), star=74, gap=14),
}


def stars_row(root, layout):
    path = root + "/Dialog/RatePanel/Stars"
    size, gap = layout["star"], layout["gap"]
    width = STARS * size + (STARS - 1) * gap
    stars = []
    for k in range(STARS):
        x = -width / 2 + size / 2 + k * (size + gap)
        stars.append(obj(str(k), components=[
            rect((0.5, 0.5), (0.5, 0.5), (x, 0), (size, size)),
            {"type": "Image", "sprite": "Ring", "color": list(GOLD)},
            {"type": "Button", "onClick": [call(root, LISTENER, "starsClicked", "%s/%d" % (path, k))]}]))
    return obj("Stars", components=[rect((0.5, 0.5), (0.5, 0.5), (0, 10), (width, size))], children=stars), path


def dialog(root):
    layout = LAYOUTS[root]
    w, h = layout["dialog"]
    stars, stars_path = stars_row(root, layout)
    answer = lambda m: [call(root, LISTENER, m)]
    rate_panel = obj("RatePanel", components=[rect((0, 0), (1, 1), size=(0, 0))], children=[
        label("Title", "Enjoying", (0.5, 1), (0.5, 1), (0, -60), (w - 40, 60), font=36, color=GOLD),
        label("Question", "Tap a star to rate the game", (0.5, 1), (0.5, 1), (0, -120), (w - 40, 40), font=22),
        stars,
        button("Later", "LATER", answer("laterBtnClicked"), (0.5, 0), (0.5, 0), (-w / 4, 60), (w / 3, 64),
               color=(0.3, 0.3, 0.3, 0.95), font=24),
        button("Rate", "RATE", answer("RateInStoreClicked"), (0.5, 0), (0.5, 0), (w / 4, 60), (w / 3, 64), font=24),
    ])
    thanks = obj("ThanksPanel", active=False, components=[rect((0, 0), (1, 1), size=(0, 0))], children=[
        label("Text", "Thank you for your feedback!", (0, 0), (1, 1), size=(0, 0), font=32, color=GOLD)])
    box = obj("Dialog", components=[rect((0.5, 0.5), (0.5, 0.5), (0, 0), (w, h)),
                                    {"type": "Image", "color": [0.08, 0.16, 0.1, 0.97]}],
              children=[rate_panel, thanks])
    base = root + "/Dialog/"
    listener = {"type": LISTENER, "passiveStar": "Ring", "activeStar": "Circle",
                "title": base + "RatePanel/Title",
                "stars": ["%s/%d" % (stars_path, k) for k in range(STARS)],
                "rateButton": base + "RatePanel/Rate",
                "ratePanel": base + "RatePanel", "thanksPanel": base + "ThanksPanel"}
    # The dimmed backdrop takes the presses meant for the frozen game behind it.
    return obj(root, components=[{"type": "Canvas", "sortingOrder": SORTING_ORDER},
                                 rect((0, 0), (1, 1), size=(0, 0)),
                                 {"type": "Image", "color": [0, 0, 0, 0.6]}, listener],
               children=[box])


def add_rate_us(scene):
    """Writes the dialog templates and adds the rate-us panel, hidden, to the gameplay scene."""
    for root in LAYOUTS:
        write(root, dialog(root))
    panel = {"template": LANDSCAPE, "name": "RateUs", "active": False}
    link = obj("RateUsLink", components=[{"type": "RateUsPanelLink", "rateUsPanel": "RateUs"}])
    scene["objects"] += [panel, link]
    return scene
