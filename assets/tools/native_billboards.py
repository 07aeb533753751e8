"""The native-ad billboards: boards beside the track in every level (switched by the level's
Immersive_LevelN) and the two advert panels of the menu screens. Each carries the native-ad
holder, its display part, and the CheckLogo that shows the large picture for adverts without
an icon; level boards also have the trigger volume that fetches and NativeAdExitHandler.
"""

import math

COUNTS = [5, 4, 3, 4, 3]
LEAD = 60.0      # the volume lies this far before the board, so the advert is in by the time it is seen
SIDE = 11.5      # the board stands this far right of the road's centre
FACE = (6.0, 3.0)  # metres
PPM = 100        # layout pixels a metre
TURN = 22.0      # degrees the board turns towards the oncoming jeep
WHITE, INK, FRAME = (1, 1, 1), (0.12, 0.12, 0.14), (0.16, 0.17, 0.2)


def _rect(amin, amax, pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "anchoredPosition": list(pos),
            "sizeDelta": list(size), "pivot": [0.5, 0.5]}


def _node(name, components, children=None, position=None, rotation=None, scale=None, active=True):
    o = {"name": name}
    if not active:
        o["active"] = False
    for key, v in (("position", position), ("rotation", rotation), ("scale", scale)):
        if v is not None:
            o[key] = [round(float(x), 3) for x in v]
    o["components"] = components
    if children:
        o["children"] = children
    return o


def _shape(name, mesh, color, position, scale):
    return _node(name, [{"type": "MeshRenderer", "mesh": mesh, "color": list(color)}], position=position, scale=scale)


def _face_parts(path, holder, width, height, font):
    """The advert's layout inside a face of width x height layout pixels."""
    title_h = height * 0.25
    return [
        _node("Background", [_rect((0, 0), (1, 1)), {"type": "Image", "color": list(WHITE)}]),
        _node("Icon", [_rect((0.5, 0.5), (0.5, 0.5), (0, -title_h / 2), (height * 0.55, height * 0.55)),
                       {"type": "Image", "color": list(WHITE)}]),
        _node("Title", [_rect((0, 1), (1, 1), (0, -title_h / 2), (-width * 0.04, title_h)),
                        {"type": "Text", "text": "", "fontSize": font, "color": list(INK), "alignment": 4}]),
        _node("Picture", [_rect((0, 0), (1, 1), (0, -title_h / 2), (-width * 0.04, -title_h - height * 0.04)),
                          {"type": "CanvasGroup", "alpha": 0}, {"type": "Image", "color": list(WHITE)},
                          dict({"type": "CheckLogo", "bigImgCanvasGrp": path + "/Picture"},
                               **({"nativeAdHolder": holder} if holder else {}))]),
        _node("AdMark", [_rect((1, 0), (1, 0), (-font * 0.9, font * 0.6), (font * 1.4, font)),
                         {"type": "Image", "color": [1, 0.8, 0.2]}],
              children=[_node("Label", [_rect((0, 0), (1, 1)),
                                        {"type": "Text", "text": "AD", "fontSize": int(font * 0.6),
                                         "color": list(INK), "alignment": 4}])]),
    ]


def _view(path):
    return {"type": "NativeAdView", "iconImage": path + "/Icon", "mainImage": path + "/Picture",
            "titleText": path + "/Title"}


def _board(path, height):
    """Two posts and a framed board facing the jeep as it comes; the advert lies on its front."""
    w, h = FACE
    face = path + "/Board/Face"
    return _node("Board", [], position=(SIDE, height, LEAD), rotation=(0, TURN, 0), children=[
        _shape("PostL", "Cylinder", (0.35, 0.33, 0.3), (-w * 0.38, 2.5, 0.2), (0.3, 5.0, 0.3)),
        _shape("PostR", "Cylinder", (0.35, 0.33, 0.3), (w * 0.38, 2.5, 0.2), (0.3, 5.0, 0.3)),
        _shape("Frame", "Box", FRAME, (0, 5.0 + h / 2, 0.12), (w + 0.4, h + 0.4, 0.2)),
        _node("Face", [{"type": "WorldCanvas", "size": list(FACE), "pixelsPerMetre": PPM}, _view(face)],
              position=(0, 5.0 + h / 2, -0.01),
              children=_face_parts(face, path, w * PPM, h * PPM, 36)),
    ])


def level_billboards(n, root, road_at, length, ground):
    """Level n's billboards (0-based) under root + "/Billboards", spread along the road.
    road_at(s) gives the road's centre and heading at s metres; ground(x, z) the height there."""
    count = COUNTS[n]
    level = n + 1
    switch = {"type": "Immersive_Level%d" % level}
    boards = []
    for k in range(1, count + 1):
        name = "Billboard_%d" % k
        path = root + "/Billboards/" + name
        s = 70 + (k - 0.5) * (length - 160) / count
        p, yaw = road_at(s)
        yr = math.radians(yaw)
        fwd, right = (math.sin(yr), math.cos(yr)), (math.cos(yr), -math.sin(yr))
        bx, bz = p[0] + fwd[0] * LEAD + right[0] * SIDE, p[2] + fwd[1] * LEAD + right[1] * SIDE
        holder = {"type": "NativeAdHolder", "adTag": "level_%d_%d" % (level, k), "fetchByTrigger": True,
                  "adView": path + "/Board/Face"}
        volume = {"type": "BoxCollider", "isTrigger": True, "size": [18, 6, 3], "center": [0, 3, 0]}
        boards.append(_node(name, [holder, volume, {"type": "NativeAdExitHandler"}], position=p,
                            rotation=(0, yaw, 0), active=False,
                            children=[_board(path, ground(bx, bz) - p[1] - 0.3)]))
        switch["level_%d_%d" % (level, k)] = path
    return _node("Billboards", [switch], children=boards)


def menu_billboard(path, tag, size=(220, 160), height=0.5):
    """An advert panel of a menu screen at path, at the right edge at height (a fraction of the
    screen's); it fetches when its screen first shows it."""
    w, h = size
    holder = {"type": "NativeAdHolder", "adTag": tag, "fetchByTrigger": False, "adView": path}
    panel = _node(path.rsplit("/", 1)[1], [_rect((1, height), (1, height), (-150, 0), size),
                                           {"type": "Image", "color": list(FRAME)}, holder, _view(path + "/Inner")],
                  active=False, children=[_node("Inner", [_rect((0, 0), (1, 1), (0, 0), (-8, -8))],
                                                children=_face_parts(path + "/Inner", None, w - 8, h - 8, 15))])
    panel["tag"] = "Advert"  # the layout check keeps the screen's controls clear of it
    return panel
