"""Where the menu screens put their shared pieces so that no advert slot covers a control.

The advert views keep their pixel size at every screen size: the banner is a 320x50 strip
at the bottom centre, the MREC a 300x250 view in the top-left corner (mode selection,
settings, exit, pause, level complete), and the menu's native ad panels stand at the
right edge. So the back button lives top right under the coin count, titles of screens
with an MREC sit low enough to clear it in portrait, and nothing pressable lies in the
bottom 60 pixels of the centre.
"""

from make_content import button, label, obj, rect

GOLD = (1, 0.85, 0.3)
GREY = (0.3, 0.3, 0.3, 0.95)
BANNER_CLEAR = 60   # pixels from the bottom edge kept free around the banner
MENU_SIDE = 0.35    # height (fraction) of the main menu's side pieces: under the showroom jeep in portrait
LOW_TITLE = 0.77    # title height (fraction) that clears a 250-pixel MREC on a 1280-pixel portrait screen


def coin_icon(size=30):
    """A gold coin with a darker face, for every count of coins."""
    inner = int(size * 0.62)
    return obj("CoinIcon", components=[rect((1, 0.5), (1, 0.5), (size * 0.5 + 6, 0), (size, size)),
                                       {"type": "Image", "sprite": "Circle", "color": list(GOLD)}],
               children=[obj("Face", components=[rect((0.5, 0.5), (0.5, 0.5), (0, 0), (inner, inner)),
                                                 {"type": "Image", "sprite": "Circle", "color": [0.8, 0.6, 0.1, 1]}])])


def cash_label(name="Cash"):
    """The balance, top right, with its coin to the right of the number."""
    c = label(name, "0", (1, 1), (1, 1), (-140, -40), (180, 50), font=30, color=GOLD, align=5)
    c["children"] = [coin_icon()]
    return c


def back_button(clicks):
    return button("Back", "BACK", clicks, (1, 1), (1, 1), (-100, -105), (160, 60), color=GREY)


def title(text, low=False):
    anchor = (0.5, LOW_TITLE) if low else (0.5, 1)
    # A low title sits beside the MREC on a 4:3 screen, so it is a little smaller.
    return label("Title", text, anchor, anchor, (0, 0 if low else -60), (700, 80), font=42 if low else 48, color=GOLD)


def choice_button(name, text, clicks, pos, size, font=22):
    """A button of a choice whose "Selected" child fills it when it is the chosen one."""
    selected = obj("Selected", active=False, components=[rect((0, 0), (1, 1), size=(0, 0)),
                                                         {"type": "Image", "color": list(GOLD) + [1]}],
                   children=[label("Label", text, (0, 0), (1, 1), size=(0, 0), font=font, color=(0.1, 0.1, 0.1))])
    b = button(name, text, clicks, (0.5, 0.5), (0.5, 0.5), pos, size, color=GREY, font=font)
    b["children"].append(selected)
    return b
