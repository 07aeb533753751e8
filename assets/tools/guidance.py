"""The player's guidance: guide targets on every gate and story volume of a level, with the
objective line of the stage each belongs to, and the HUD pieces that show them (the arrow
with its distance, the objective, the wrong-way sign, the speedometer).
"""

# The story volumes a level is driven through; each gets a guide target.
STORY_TAGS = ("checkPoint", "HelpGirl", "DeAttach", "Finish", "Bander", "Giraffa", "Army", "NoFuel", "Memories",
              "Final")

# Story volumes that stay active after their story ran; they hide once driven through.
ONCE_TAGS = ("NoFuel", "Memories")

# Per level: the stages in driving order, each as (tag of the volume that ends it, line).
# A target belongs to the first stage whose end lies at or beyond it; None ends the level.
STAGES = [
    [("HelpGirl", "Follow the track to the ranger post"),
     ("DeAttach", "Tow the girl's jeep to the ranger post"),
     (None, "Drive on to the park gate")],
    [("Bander", "Drive into the gorilla forest"),
     (None, "Drive on to the ranger camp")],
    [("Giraffa", "Cross the plains to the giraffe herd"),
     (None, "Drive on to the end of the plains")],
    [("Army", "Drive to the army check-post"),
     (None, "Drive on over the hills")],
    [("Memories", "Drive along the lake"),
     (None, "Drive to the end of the trail")],
]


def _is_volume(o):
    return any(c.get("type") == "BoxCollider" and c.get("isTrigger") for c in o.get("components", []))


def _volumes(objects, offset=(0.0, 0.0, 0.0)):
    for o in objects:
        p = o.get("position", [0, 0, 0])
        at = [offset[i] + p[i] for i in range(3)]
        if o.get("tag") in STORY_TAGS and _is_volume(o):
            yield o, at
        yield from _volumes(o.get("children", []), at)


def add_guide_targets(n, children, nearest):
    """Gives every story volume under children a GuideTarget ordered by how far along the road
    it lies (nearest(x, z) returns the distance from the road and the road position)."""
    found = [(o, int(round(nearest(at[0], at[2])[1]))) for o, at in _volumes(children)]
    ends = []
    for tag, line in STAGES[n]:
        s = min((s for o, s in found if o["tag"] == tag), default=None) if tag else float("inf")
        if s is None:
            raise ValueError("level %d has no %s volume to end the stage %r" % (n, tag, line))
        ends.append((s, line))
    for o, s in found:
        line = next(text for end, text in ends if s <= end)
        target = {"type": "GuideTarget", "order": s, "objective": line}
        if o["tag"] in ONCE_TAGS:
            target["hideWhenReached"] = True
        o["components"].append(target)


# Waymarks: the road between two story targets drawn as straight legs that stay this near
# its centre line (metres; the drawn track is 3.6 either side), a climb's rise counted
# this many times over so that the feet and tops of climbs get one too.
WAYMARK_TOLERANCE = 3.0
WAYMARK_RISE_WEIGHT = 1.5
WAYMARK_CLEAR = 8          # metres of road kept clear of a waymark on either side of a story target
WAYMARK_PASS_WIDTH = 40.0  # the reach across the road of the line that passes one


def _leg_ends(points, lo, hi, keep):
    """Douglas-Peucker: the indices between lo and hi where the straight legs bend."""
    a, b = points[lo], points[hi]
    ab = [b[i] - a[i] for i in range(3)]
    length2 = sum(v * v for v in ab) or 1e-9
    worst, worst_i = 0.0, None
    for i in range(lo + 1, hi):
        p = points[i]
        t = max(0.0, min(1.0, sum((p[j] - a[j]) * ab[j] for j in range(3)) / length2))
        d = sum((p[j] - a[j] - ab[j] * t) ** 2 for j in range(3)) ** 0.5
        if d > worst:
            worst, worst_i = d, i
    if worst_i is not None and worst > WAYMARK_TOLERANCE:
        _leg_ends(points, lo, worst_i, keep)
        keep.append(worst_i)
        _leg_ends(points, worst_i, hi, keep)


def waymarks(road, children, nearest, start_s):
    """The waymarks of a level: on the road where it bends or climbs between the story
    targets under children (given their GuideTargets), each showing the objective of the
    story target it leads to. road.at(s) gives the road's point and yaw s metres along."""
    stops = sorted({int(round(nearest(at[0], at[2])[1])): next(
        c["objective"] for c in o["components"] if c["type"] == "GuideTarget")
        for o, at in _volumes(children)}.items())
    marks, begin = [], int(start_s)
    for end, line in stops:
        points = []
        for s in range(begin, end + 1):
            p, _ = road.at(s)
            points.append([p[0], p[1] * WAYMARK_RISE_WEIGHT, p[2]])
        keep = []
        if len(points) > 2:
            _leg_ends(points, 0, len(points) - 1, keep)
        for i in keep:
            s = begin + i
            if s - begin < WAYMARK_CLEAR or end - s < WAYMARK_CLEAR:
                continue
            p, yaw = road.at(s)
            marks.append({"name": "Waymark_%d" % len(marks), "position": [round(v, 3) for v in p],
                          "rotation": [0, round(yaw, 3), 0],
                          "components": [{"type": "GuideTarget", "order": s, "objective": line,
                                          "passWidth": WAYMARK_PASS_WIDTH}]})
        begin = end
    return {"name": "Waymarks", "children": marks}


# --- the HUD --------------------------------------------------------------------------

GOLD = [1, 0.85, 0.3]


def _rect(amin, amax, pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "anchoredPosition": list(pos),
            "sizeDelta": list(size), "pivot": [0.5, 0.5]}


def _text(text, font, color=(1, 1, 1), align=4):
    return {"type": "Text", "text": text, "fontSize": font, "color": list(color), "alignment": align}


def _image(color, sprite=None):
    image = {"type": "Image", "color": list(color), "raycastTarget": False}
    if sprite:
        image["sprite"] = sprite
    return image


def _node(name, components, children=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    o["components"] = components
    if children:
        o["children"] = children
    return o


def guidance_hud(hud_path):
    """The guide, objective, wrong-way sign and speedometer: children of the HUD at hud_path."""
    guide = hud_path + "/Guide"
    return [
        _node("Guide", [_rect((0.5, 1), (0.5, 1), (0, -52), (230, 76)), _image((0, 0, 0, 0.5)),
                        {"type": "CheckpointGuide", "arrow": guide + "/Arrow", "distance": guide + "/Distance",
                         "objectiveText": hud_path + "/Objective", "wrongWay": hud_path + "/WrongWay"}], [
            _node("Arrow", [_rect((0, 0.5), (0, 0.5), (42, 0), (58, 58)), _image(GOLD, "Arrow")]),
            _node("Distance", [_rect((0, 0), (1, 1), (36, 0), (-84, 0)), _text("", 34)])]),
        _node("Objective", [_rect((0.5, 1), (0.5, 1), (0, -114), (640, 40)), _image((0, 0, 0, 0.4)),
                            _text("", 24)]),
        _node("WrongWay", [_rect((0.5, 0.62), (0.5, 0.62), (0, 0), (420, 110)), _image((0.75, 0.08, 0.05, 0.85))], [
            _node("Sign", [_rect((0, 0.35), (1, 1)), _text("WRONG WAY", 48)]),
            _node("Hint", [_rect((0, 0), (1, 0.4)), _text("Turn around: follow the arrow", 20)])], active=False),
        _node("GatePass", [_rect((0, 0), (1, 1)),
                           {"type": "GatePassFeedback", "flash": hud_path + "/GatePass/Flash",
                            "coinPop": hud_path + "/GatePass/Coin"}], [
            _node("Flash", [_rect((0, 0), (1, 1)), _image((0.85, 1, 0.75, 1)), {"type": "CanvasGroup", "alpha": 0}],
                  active=False),
            _node("Coin", [_rect((0.5, 0.5), (0.5, 0.5), (0, 70), (380, 80)), {"type": "CanvasGroup"}], [
                _node("Disc", [_rect((0, 0.5), (0, 0.5), (40, 0), (72, 72)), _image(GOLD, "Circle")], [
                    _node("Plus", [_rect((0, 0), (1, 1)), _text("+", 46, (0.45, 0.3, 0.05))])]),
                _node("Caption", [_rect((0, 0), (1, 1), (40, 0), (-80, 0)), _text("CHECKPOINT", 34, GOLD)])],
                  active=False)]),
        _node("Speedometer", [_rect((0.5, 0), (0.5, 0), (0, 112), (150, 84)), _image((0, 0, 0, 0.5)),
                              {"type": "Speedometer", "value": hud_path + "/Speedometer/Value",
                               "unit": hud_path + "/Speedometer/Unit"}], [
            _node("Value", [_rect((0, 0.3), (1, 1)), _text("0", 42)]),
            _node("Unit", [_rect((0, 0), (1, 0.38)), _text("km/h", 18, (0.85, 0.85, 0.85))])]),
    ]


# --- the keys -------------------------------------------------------------------------

HELP_KEYS = [("Arrows / W A S D", "drive"), ("Shift", "brake"), ("Enter / Space", "start the engine"),
             ("Tab / G", "switch 2x / 4x drive"), ("R", "REDO (to the last checkpoint)"), ("Esc", "pause / resume"),
             ("P / M", "take a photo"), ("F1", "show these keys")]


def key_help_canvas(canvas_path, start_engine_path, sorting_order):
    """The list of keys, shown the first time a level starts and on F1, in a canvas of its own
    at canvas_path, above the pause panel so F1 reads there too."""
    return _node(canvas_path.rsplit("/", 1)[-1], [{"type": "Canvas", "sortingOrder": sorting_order},
                                                  _rect((0, 0), (1, 1))],
                 [_key_help(canvas_path + "/KeyHelp", start_engine_path)])


def _key_help(path, start_engine_path):
    keys = "\n".join(k for k, _ in HELP_KEYS)
    actions = "\n".join(a for _, a in HELP_KEYS)
    return _node("KeyHelp", [_rect((0, 0), (1, 1)),
                             {"type": "HelpOverlay", "panel": path + "/Panel", "startEngineButton": start_engine_path,
                              "showSeconds": 10}], [
        _node("Panel", [_rect((0.5, 0.56), (0.5, 0.56), (0, 0), (600, 310)), _image((0.03, 0.06, 0.04, 0.86))], [
            _node("Title", [_rect((0, 1), (1, 1), (0, -28), (0, 40)), _text("KEYS", 30, GOLD)]),
            _node("Keys", [_rect((0, 0), (0.42, 1), (0, -18), (0, -100)), _text(keys, 21, GOLD, align=2)]),
            _node("Actions", [_rect((0.45, 0), (1, 1), (0, -18), (0, -100)), _text(actions, 21, align=0)]),
            _node("Close", [_rect((0, 0), (1, 0), (0, 22), (0, 30)), _text("Press any key to close", 18, (0.7, 0.7, 0.7))])],
              active=False)])


def keyboard_shortcuts(hud_canvas, pause_panel, help_canvas, fade):
    """The gameplay keys, each pressing the control it stands for."""
    hud = hud_canvas + "/HUD"
    return _node("Keys", [{"type": "KeyboardShortcuts", "startEngine": hud_canvas + "/StartEngine",
                           "pause": hud + "/Pause", "resume": pause_panel + "/Resume",
                           "upgrade2x": hud + "/Upgrade2x", "upgrade4x": hud + "/Upgrade4x", "redo": hud + "/Redo",
                           "help": help_canvas + "/KeyHelp", "fade": fade}])


KEY_CAPS = [("StartEngine", "Enter"), ("HUD/Pause", "Esc"), ("HUD/Redo", "R"), ("HUD/Upgrade2x", "Tab"),
            ("HUD/Upgrade4x", "Tab")]


def add_key_caps(hud_canvas):
    """A small key name in the corner of each HUD control that a key presses."""
    for path, key in KEY_CAPS:
        o = hud_canvas
        for name in path.split("/"):
            o = next(c for c in o["children"] if c["name"] == name)
        o["children"].append(_node("Key", [_rect((0, 0), (0, 0), (24, 13), (44, 22)), _image((0, 0, 0, 0.35)),
                                           _text(key, 14, (0.92, 0.92, 0.92))]))
