"""Character rigs built from primitives and the clips that move them.

A rig is a tree of joints (empty objects placed where a limb turns) with the visible
primitives hanging from them, so a clip only turns joints. The clips of each kind of
figure are written once into a shared clip file under assets/Clips/ ("Clips/Person",
"Clips/Gorilla", ...) that every figure of that kind names; a stride, a roar or a
neck's reach is changed here, in one place.

Walk clips carry their stride, the ground one cycle covers: the engine plays them as
fast as the figure's path follower moves it, so feet do not slide.
"""

import math

from scene_objects import obj, r3, shape

SKIN = (0.85, 0.65, 0.48)
SHOE = (0.18, 0.13, 0.1)


def joint(name, position, parts=(), children=(), rotation=None):
    return obj(name, position, rotation, children=list(parts) + list(children))


# --- clips ----------------------------------------------------------------------

LINEAR, STEP, SMOOTH = 0, 1, 2


def track(path, prop, keys, interp=SMOOTH):
    """keys: [(time, value), ...]; a value is a number list (rotations in Euler degrees)."""
    out = []
    for t, v in keys:
        k = {"t": round(t, 4), "v": r3(v if isinstance(v, (list, tuple)) else [v])}
        if interp != LINEAR:
            k["interp"] = interp
        out.append(k)
    return {"path": path, "property": prop, "keys": out}


def cycle(path, prop, length, values, interp=SMOOTH):
    """Evenly spaced keys over one loop, ending where they start."""
    n = len(values)
    return track(path, prop, [(length * i / n, values[i]) for i in range(n)] + [(length, values[0])], interp)


def clip(name, length, tracks, wrap=0, stride=None, calls=None):
    c = {"name": name, "length": length, "wrap": wrap, "tracks": tracks}
    if stride:
        c["stride"] = stride
    if calls:
        c["calls"] = calls
    return c


ONCE, LOOP, PINGPONG, CLAMP = 0, 1, 2, 3


def prefixed(clips, prefix):
    """The same clips on a figure under `prefix` (a herd's animation moves each animal)."""
    out = []
    for c in clips:
        c = dict(c)
        c["tracks"] = [dict(t, path=prefix + "/" + t["path"] if t["path"] else prefix) for t in c["tracks"]]
        out.append(c)
    return out


def merged(name, groups):
    """One clip per name from several figures' clips of that name."""
    first = next(c for c in groups[0] if c["name"] == name)
    c = dict(first)
    c["tracks"] = [t for g in groups for x in g if x["name"] == name for t in x["tracks"]]
    return c


# --- the person -------------------------------------------------------------------

PELVIS_Y = 0.98
PERSON_STRIDE = 1.3  # metres a walk cycle (two steps) covers


def person_rig(shirt, trousers, hat=None, extra_head=(), extra_pelvis=(), extra_hand=(), pose=None):
    """Pelvis, torso, head, upper and lower arms and legs, hands and feet."""
    pose = pose or {}

    def limb_arm(side, x):
        s = side
        hand = joint("Hand" + s, (0, -0.27, 0), [shape("Palm", "Sphere", SKIN, (0, -0.03, 0), (0.1, 0.11, 0.08))] +
                     (list(extra_hand) if s == "R" else []))
        lower = joint("LowerArm" + s, (0, -0.29, 0), [shape("Forearm", "Capsule", SKIN, (0, -0.13, 0), (0.1, 0.14, 0.1))],
                      [hand], rotation=pose.get("LowerArm" + s))
        return joint("UpperArm" + s, (x, 0.5, 0), [shape("Sleeve", "Capsule", shirt, (0, -0.14, 0), (0.13, 0.16, 0.13))],
                     [lower], rotation=pose.get("UpperArm" + s, (0, 0, -6 if x < 0 else 6)))

    def limb_leg(side, x):
        s = side
        foot = joint("Foot" + s, (0, -0.42, 0), [shape("Shoe", "Box", SHOE, (0, -0.03, 0.06), (0.13, 0.08, 0.27))])
        lower = joint("LowerLeg" + s, (0, -0.44, 0), [shape("Shin", "Capsule", trousers, (0, -0.2, 0), (0.14, 0.21, 0.14))],
                      [foot], rotation=pose.get("LowerLeg" + s))
        return joint("UpperLeg" + s, (x, -0.04, 0), [shape("Thigh", "Capsule", trousers, (0, -0.21, 0), (0.17, 0.23, 0.17))],
                     [lower], rotation=pose.get("UpperLeg" + s))

    head_parts = [shape("Skull", "Sphere", SKIN, (0, 0.13, 0), (0.27, 0.3, 0.27)),
                  shape("Nose", "Sphere", SKIN, (0, 0.12, 0.13), (0.06, 0.07, 0.06), detail=True)]
    if hat:
        head_parts.append(shape("Hat", "Cylinder", hat, (0, 0.29, 0), (0.38, 0.07, 0.38)))
    head = joint("Head", (0, 0.6, 0), head_parts + list(extra_head))
    torso = joint("Torso", (0, 0.06, 0), [shape("Chest", "Capsule", shirt, (0, 0.28, 0), (0.42, 0.3, 0.26))],
                  [head, limb_arm("L", -0.26), limb_arm("R", 0.26)])
    pelvis = joint("Pelvis", (0, PELVIS_Y, 0), [shape("Hips", "Box", trousers, (0, 0, 0), (0.34, 0.16, 0.22))] +
                   list(extra_pelvis), [torso, limb_leg("L", -0.1), limb_leg("R", 0.1)])
    return [pelvis]


SIT_POSE = {"UpperLegL": (-85, 0, 0), "UpperLegR": (-85, 0, 0), "LowerLegL": (80, 0, 0), "LowerLegR": (80, 0, 0),
            "UpperArmL": (-35, 0, -8), "UpperArmR": (-35, 0, 8), "LowerArmL": (-40, 0, 0), "LowerArmR": (-40, 0, 0)}


def person_clips():
    P, T = "Pelvis", "Pelvis/Torso"
    L = 1.0  # a walk cycle: left step, right step
    leg = lambda s: P + "/UpperLeg" + s
    knee = lambda s: P + "/UpperLeg" + s + "/LowerLeg" + s
    foot = lambda s: knee(s) + "/Foot" + s
    arm = lambda s: T + "/UpperArm" + s
    elbow = lambda s: arm(s) + "/LowerArm" + s
    swing = [[-28, 0, 0], [0, 0, 0], [28, 0, 0], [0, 0, 0]]      # thigh: forward, under, back, under
    bend = [[8, 0, 0], [40, 0, 0], [12, 0, 0], [5, 0, 0]]        # knee: lifts as the leg swings through
    ankle = [[-10, 0, 0], [0, 0, 0], [15, 0, 0], [0, 0, 0]]
    arms = lambda sign: [[22 * sign, 0, -6 * sign], [0, 0, -6 * sign], [-22 * sign, 0, -6 * sign], [0, 0, -6 * sign]]
    opposite = lambda v: v[2:] + v[:2]
    walk = [cycle(leg("L"), "rotation", L, swing), cycle(leg("R"), "rotation", L, opposite(swing)),
            cycle(knee("L"), "rotation", L, bend), cycle(knee("R"), "rotation", L, opposite(bend)),
            cycle(foot("L"), "rotation", L, ankle), cycle(foot("R"), "rotation", L, opposite(ankle)),
            cycle(arm("L"), "rotation", L, arms(1)), cycle(arm("R"), "rotation", L, [[x[0] * -1, 0, 6] for x in arms(1)]),
            cycle(elbow("L"), "rotation", L, [[-15, 0, 0], [-25, 0, 0]] * 2),
            cycle(elbow("R"), "rotation", L, [[-25, 0, 0], [-15, 0, 0]] * 2),
            cycle(P, "position", L, [[0, PELVIS_Y - 0.03, 0], [0, PELVIS_Y + 0.02, 0]] * 2),
            cycle(T, "rotation", L, [[4, 6, 0], [4, 0, 0], [4, -6, 0], [4, 0, 0]])]
    idle = [cycle(T, "scale", 4.0, [[1, 1, 1], [1.03, 1.02, 1.04]]),
            cycle(T + "/Head", "rotation", 4.0, [[0, 0, 0], [0, 25, 0], [3, 0, 0], [0, -25, 0]]),
            cycle(arm("L"), "rotation", 4.0, [[0, 0, -6], [-3, 0, -8]]),
            cycle(arm("R"), "rotation", 4.0, [[0, 0, 6], [-3, 0, 8]]),
            cycle(P, "position", 4.0, [[0, PELVIS_Y, 0]])]
    talk = [cycle(T + "/Head", "rotation", 1.6, [[-6, 8, 0], [6, 0, 0], [-4, -8, 0], [5, 0, 0]]),
            cycle(arm("R"), "rotation", 1.6, [[-40, 0, 20], [-55, 0, 12], [-35, 0, 25], [-50, 0, 10]]),
            cycle(elbow("R"), "rotation", 1.6, [[-60, 0, 0], [-85, 0, 0]] * 2),
            cycle(arm("L"), "rotation", 1.6, [[-15, 0, -10], [-25, 0, -15]]),
            cycle(elbow("L"), "rotation", 1.6, [[-40, 0, 0], [-55, 0, 0]]),
            cycle(T, "scale", 1.6, [[1, 1, 1], [1.02, 1.01, 1.02]]),
            cycle(P, "position", 1.6, [[0, PELVIS_Y, 0]])]
    # Standing still: the legs straight again after a walk.
    rest_legs = [cycle(p, "rotation", 4.0, [[0, 0, 0]]) for s in "LR" for p in (leg(s), knee(s), foot(s))]
    return [clip("Walk", L, walk, LOOP, stride=PERSON_STRIDE), clip("Idle", 4.0, idle + rest_legs, LOOP),
            clip("Talk", 1.6, talk + rest_legs, LOOP)]


def person_animator():
    """Idle, Walk and Talk on the bools "idle", "walk" and "talk"; a path walker that
    no script drives walks while its path follower moves it (the "speed" float)."""
    cond = lambda p, mode, threshold=0: {"parameter": p, "mode": mode, "threshold": threshold}
    If, IfNot, Greater, Less = 0, 1, 2, 3
    return {"type": "Animator", "library": "Clips/Person",
            "parameters": [{"name": "idle"}, {"name": "walk"}, {"name": "talk"}, {"name": "speed", "type": 2}],
            "states": [{"name": "Idle", "clip": "Idle"}, {"name": "Walk", "clip": "Walk"}, {"name": "Talk", "clip": "Talk"}],
            "transitions": [
                {"from": "Idle", "to": "Walk", "conditions": [cond("walk", If)]},
                {"from": "Idle", "to": "Walk", "conditions": [cond("speed", Greater, 0.05)]},
                {"from": "Talk", "to": "Walk", "conditions": [cond("walk", If)]},
                {"from": "Walk", "to": "Idle", "conditions": [cond("walk", IfNot), cond("speed", Less, 0.05)]},
                {"from": "Idle", "to": "Talk", "conditions": [cond("talk", If)]},
                {"from": "Talk", "to": "Idle", "conditions": [cond("talk", IfNot)]}]}


def person(name, p, yaw, shirt, trousers=(0.25, 0.22, 0.2), hat=None, active=True, comps=None, extra=None,
           extra_head=(), extra_pelvis=(), extra_hand=()):
    """A standing person with its animator, and the stride source for when a path moves it."""
    comps = [dict(c) for c in comps or []]
    authored = next((c for c in comps if c.get("type") == "Animator"), None)
    if authored is None:
        comps.append(person_animator())
    else:  # a script's animator: its bools are among the person's
        authored.update(person_animator())
    comps.append({"type": "PathStride"})
    kids = person_rig(shirt, trousers, hat, extra_head, extra_pelvis, extra_hand) + list(extra or [])
    return obj(name, p, (0, yaw, 0), components=comps, children=kids, active=active)


def seated(name, p, shirt, hat=None, scale=0.8, active=True):
    """A rider on a seat: the pelvis sits on the seat top below p."""
    kids = person_rig(shirt, (0.3, 0.28, 0.22), hat, pose=SIT_POSE)
    return obj(name, (p[0], p[1] - PELVIS_Y * scale, p[2]), scale=(scale, scale, scale), children=kids, active=active)


# --- the gorilla ------------------------------------------------------------------

FUR = (0.12, 0.11, 0.11)
SKIN_DARK = (0.3, 0.25, 0.22)
GORILLA_STRIDE = 1.4


def gorilla_rig():
    """Broad shoulders, long arms down to the knuckles, short legs and a crested head."""
    def arm(s, x):
        fist = joint("Fist" + s, (0, -0.5, 0), [shape("Knuckles", "Sphere", SKIN_DARK, (0, -0.06, 0.02), (0.22, 0.18, 0.24))])
        fore = joint("Forearm" + s, (0, -0.55, 0), [shape("Fur", "Capsule", FUR, (0, -0.25, 0), (0.24, 0.28, 0.24))], [fist])
        return joint("Arm" + s, (x, 0.3, 0.1), [shape("Fur", "Capsule", FUR, (0, -0.27, 0), (0.3, 0.3, 0.3))], [fore],
                     rotation=(-20, 0, -8 if x < 0 else 8))

    def leg(s, x):
        foot = joint("Foot" + s, (0, -0.3, 0), [shape("Sole", "Box", SKIN_DARK, (0, -0.04, 0.08), (0.2, 0.1, 0.32))])
        shin = joint("Shin" + s, (0, -0.32, 0), [shape("Fur", "Capsule", FUR, (0, -0.15, 0), (0.24, 0.17, 0.24))], [foot],
                     rotation=(30, 0, 0))
        return joint("Leg" + s, (x, -0.05, -0.1), [shape("Fur", "Capsule", FUR, (0, -0.17, 0), (0.3, 0.2, 0.3))], [shin],
                     rotation=(-30, 0, 0))

    head = joint("Head", (0, 0.55, 0.35), [
        shape("Skull", "Sphere", FUR, (0, 0.12, 0), (0.5, 0.48, 0.48)),
        shape("Crest", "Sphere", FUR, (0, 0.36, -0.05), (0.26, 0.3, 0.36)),
        shape("Brow", "Box", FUR, (0, 0.2, 0.2), (0.44, 0.08, 0.1)),
        shape("Face", "Sphere", SKIN_DARK, (0, 0.06, 0.2), (0.32, 0.28, 0.16))],
        [joint("Mouth", (0, -0.02, 0.27), [shape("Open", "Sphere", (0.45, 0.1, 0.1), (0, 0, 0), (0.2, 0.08, 0.06))])])
    chest = joint("Chest", (0, 0.1, 0), [
        shape("Barrel", "Sphere", FUR, (0, 0.3, 0.1), (1.15, 0.95, 0.8)),
        shape("Shoulders", "Capsule", FUR, (0, 0.5, 0.15), (0.55, 0.65, 0.5), rotation=(0, 0, 90)),
        shape("Breast", "Sphere", SKIN_DARK, (0, 0.3, 0.45), (0.55, 0.5, 0.15), detail=True)],
        [head, arm("L", -0.62), arm("R", 0.62)], rotation=(35, 0, 0))
    hips = joint("Hips", (0, 0.72, 0), [shape("Seat", "Sphere", FUR, (0, 0, -0.1), (0.8, 0.6, 0.6))],
                 [chest, leg("L", -0.25), leg("R", 0.25)])
    return [joint("Body", (0, 0, 0), [], [hips])]


def gorilla_clips():
    H, C = "Body/Hips", "Body/Hips/Chest"
    arm = lambda s: C + "/Arm" + s
    fore = lambda s: arm(s) + "/Forearm" + s
    leg = lambda s: H + "/Leg" + s
    shin = lambda s: leg(s) + "/Shin" + s
    L = 1.2
    opposite = lambda v: v[2:] + v[:2]
    arm_swing = [[-45, 0, -8], [-20, 0, -8], [5, 0, -8], [-20, 0, -8]]
    leg_swing = [[-45, 0, 0], [-30, 0, 0], [-10, 0, 0], [-30, 0, 0]]
    rest = [cycle(p, "rotation", 1, [v]) for p, v in ((leg("L"), [-30, 0, 0]), (leg("R"), [-30, 0, 0]),
                                                     (shin("L"), [30, 0, 0]), (shin("R"), [30, 0, 0]))]
    walk = [cycle(arm("L"), "rotation", L, arm_swing), cycle(arm("R"), "rotation", L, [[x, 0, 8] for x, _, _ in opposite(arm_swing)]),
            cycle(leg("L"), "rotation", L, opposite(leg_swing)), cycle(leg("R"), "rotation", L, leg_swing),
            cycle(shin("L"), "rotation", L, [[30, 0, 0], [50, 0, 0]] * 2),
            cycle(shin("R"), "rotation", L, [[50, 0, 0], [30, 0, 0]] * 2),
            cycle(C, "rotation", L, [[35, 6, 4], [38, 0, 0], [35, -6, -4], [38, 0, 0]]),
            cycle(H, "position", L, [[0, 0.7, 0], [0, 0.76, 0]] * 2),
            cycle(C + "/Head", "rotation", L, [[-20, 0, 0]]),
            cycle(C + "/Head/Mouth", "scale", L, [[1, 1, 1]])]
    idle = [cycle(C, "scale", 3.0, [[1, 1, 1], [1.04, 1.03, 1.05]]),
            cycle(C, "rotation", 3.0, [[35, 0, 0]]),
            cycle(C + "/Head", "rotation", 3.0, [[-20, 0, 0], [-20, 30, 0], [-25, 0, 0], [-20, -30, 0]]),
            cycle(arm("L"), "rotation", 3.0, [[-20, 0, -8]]), cycle(arm("R"), "rotation", 3.0, [[-20, 0, 8]]),
            cycle(H, "position", 3.0, [[0, 0.72, 0]]),
            cycle(C + "/Head/Mouth", "scale", 3.0, [[1, 1, 1]])] + rest
    roar = [track(C, "rotation", [(0, [35, 0, 0]), (0.4, [-5, 0, 0]), (1.6, [-5, 0, 0]), (2.0, [30, 0, 0])]),
            track(arm("L"), "rotation", [(0, [-20, 0, -8]), (0.4, [-150, 0, -40]), (1.6, [-150, 0, -40]), (2.0, [-20, 0, -8])]),
            track(arm("R"), "rotation", [(0, [-20, 0, 8]), (0.4, [-150, 0, 40]), (1.6, [-150, 0, 40]), (2.0, [-20, 0, 8])]),
            track(fore("L"), "rotation", [(0, [0, 0, 0]), (0.4, [-30, 0, 0]), (2.0, [0, 0, 0])]),
            track(fore("R"), "rotation", [(0, [0, 0, 0]), (0.4, [-30, 0, 0]), (2.0, [0, 0, 0])]),
            track(C + "/Head", "rotation", [(0, [-20, 0, 0]), (0.4, [-40, 0, 0]), (1.6, [-40, 0, 0]), (2.0, [-20, 0, 0])]),
            track(C + "/Head/Mouth", "scale", [(0, [1, 1, 1]), (0.35, [1.2, 4.5, 2]), (1.6, [1.2, 4.5, 2]), (2.0, [1, 1, 1])]),
            track(H, "position", [(0, [0, 0.72, 0]), (0.4, [0, 0.95, 0]), (1.6, [0, 0.95, 0]), (2.0, [0, 0.72, 0])])] + rest
    beat = lambda s, phase: track(arm(s), "rotation", [(t, [-75, 0, (-1 if s == "L" else 1) * (60 if (k + phase) % 2 else 20)])
                                                       for k, t in enumerate([0, 0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0])])
    chest_beat = [track(C, "rotation", [(0, [35, 0, 0]), (0.3, [0, 0, 0]), (1.7, [0, 0, 0]), (2.0, [30, 0, 0])]),
                  beat("L", 0), beat("R", 1),
                  cycle(fore("L"), "rotation", 2.0, [[-110, 0, 40]]), cycle(fore("R"), "rotation", 2.0, [[-110, 0, -40]]),
                  track(H, "position", [(0, [0, 0.72, 0]), (0.3, [0, 0.92, 0]), (1.7, [0, 0.92, 0]), (2.0, [0, 0.72, 0])]),
                  track(C + "/Head", "rotation", [(0, [-20, 0, 0]), (0.3, [-30, 0, 0]), (2.0, [-20, 0, 0])]),
                  track(C + "/Head/Mouth", "scale", [(0, [1, 1, 1]), (0.5, [1.1, 2.5, 1.5]), (1.5, [1.1, 2.5, 1.5]), (2.0, [1, 1, 1])])] + rest
    # Knocked over backwards and lying still on his back, arms flung out to the sides.
    fall = [track("Body", "rotation", [(0, [0, 0, 0]), (0.5, [-97, 0, 0]), (0.7, [-85, 0, 0]), (0.85, [-90, 0, 0])]),
            track("Body", "position", [(0, [0, 0, 0]), (0.5, [0, 0.2, -0.3]), (0.85, [0, 0.3, -0.4])]),
            track(C, "rotation", [(0, [35, 0, 0]), (0.6, [0, 0, 0])]),
            track(arm("L"), "rotation", [(0, [-20, 0, -8]), (0.6, [0, 0, -80])]),
            track(arm("R"), "rotation", [(0, [-20, 0, 8]), (0.6, [-10, 0, 85])]),
            track(fore("L"), "rotation", [(0, [0, 0, 0]), (0.6, [0, 0, -20])]),
            track(leg("L"), "rotation", [(0, [-30, 0, 0]), (0.6, [-50, 0, -15])]),
            track(leg("R"), "rotation", [(0, [-30, 0, 0]), (0.6, [-20, 0, 10])]),
            track(C + "/Head", "rotation", [(0, [-20, 0, 0]), (0.7, [10, 40, 0])]),
            track(C + "/Head/Mouth", "scale", [(0, [1, 1, 1]), (0.3, [1.1, 3, 1.5])])]
    return [clip("Walk", L, walk, LOOP, stride=GORILLA_STRIDE), clip("Idle", 3.0, idle, LOOP),
            clip("Roar", 2.0, roar, CLAMP), clip("ChestBeat", 2.0, chest_beat, CLAMP), clip("Fall", 1.5, fall, ONCE)]


def gorilla(name, p, yaw, comps=None, clip_name="Idle", scale=None, active=True):
    anim = {"type": "Animation", "library": "Clips/Gorilla", "clip": clip_name, "crossFade": 0.3}
    comps = [anim] + list(comps or [])
    return obj(name, p, (0, yaw, 0), scale, components=comps, children=gorilla_rig(), active=active)


# --- the giraffe ------------------------------------------------------------------

HIDE, SPOT = (0.9, 0.6, 0.25), (0.45, 0.25, 0.1)  # orange-tan: a giraffe stands out from the plains
GIRAFFE_STRIDE = 2.6


def giraffe_rig():
    """A sloping body on four jointed legs, a long neck of three segments, ossicones and spots."""
    spots = [shape("Spot%d" % i, "Box", SPOT, (sx * 0.46, sy, sz), (0.06, 0.32, 0.36), detail=True)
             for i, (sx, sy, sz) in enumerate([(1, 0.1, 0.5), (1, -0.15, -0.3), (1, 0.2, -0.8), (-1, 0.05, 0.3),
                                                (-1, -0.1, -0.5), (-1, 0.2, 0.9)])]

    def leg(name, x, z):
        hoof = joint("Hoof" + name, (0, -0.85, 0), [shape("Hoof", "Box", (0.25, 0.2, 0.15), (0, -0.05, 0), (0.18, 0.1, 0.2))])
        shin = joint("Shin" + name, (0, -0.95, 0), [shape("Shin", "Cylinder", HIDE, (0, -0.42, 0), (0.14, 0.44, 0.14))], [hoof])
        return joint("Leg" + name, (x, -0.35, z), [shape("Thigh", "Capsule", HIDE, (0, -0.45, 0), (0.24, 0.5, 0.24)),
                                                    shape("Patch", "Box", SPOT, (0.1, -0.35, 0), (0.05, 0.2, 0.16), detail=True)],
                     [shin])

    head = joint("Head", (0, 0.55, 0), [
        shape("Skull", "Box", HIDE, (0, 0.05, 0.25), (0.28, 0.3, 0.6)),
        shape("Muzzle", "Box", (0.75, 0.6, 0.4), (0, -0.02, 0.55), (0.22, 0.22, 0.25)),
        shape("OssiconeL", "Cylinder", SPOT, (-0.08, 0.28, 0.05), (0.06, 0.18, 0.06)),
        shape("OssiconeR", "Cylinder", SPOT, (0.08, 0.28, 0.05), (0.06, 0.18, 0.06)),
        shape("EarL", "Box", HIDE, (-0.2, 0.15, 0.02), (0.16, 0.06, 0.08)),
        shape("EarR", "Box", HIDE, (0.2, 0.15, 0.02), (0.16, 0.06, 0.08))], rotation=(-50, 0, 0))
    seg = lambda n, child, spot: joint("Neck%d" % n, (0, 0.75 if n > 1 else 0.3, 0),
                                       [shape("Seg", "Capsule", HIDE, (0, 0.38, 0), (0.3 - 0.04 * n, 0.45, 0.3 - 0.04 * n)),
                                        shape("Spot", "Box", SPOT, (0.13 - 0.02 * n, 0.4, 0), (0.05, 0.2, 0.14), detail=spot)],
                                       [child])
    neck = joint("Neck1", (0, 0.3, 1.0), [
        shape("Seg", "Capsule", HIDE, (0, 0.38, 0), (0.32, 0.45, 0.32)),
        shape("Mane", "Box", SPOT, (0, 0.4, -0.15), (0.06, 0.7, 0.08))],
        [seg(2, seg(3, head, True), False)], rotation=(25, 0, 0))
    tail = joint("Tail", (0, 0.2, -1.1), [shape("Tail", "Cylinder", HIDE, (0, -0.4, 0), (0.05, 0.4, 0.05)),
                                          shape("Tuft", "Sphere", SPOT, (0, -0.82, 0), (0.1, 0.16, 0.1))], rotation=(15, 0, 0))
    body = joint("Body", (0, 2.3, 0), [shape("Trunk", "Capsule", HIDE, (0, 0, 0), (0.95, 1.25, 0.95), rotation=(95, 0, 0))] +
                 spots, [neck, tail, leg("FL", -0.3, 0.8), leg("FR", 0.3, 0.8), leg("BL", -0.3, -0.8), leg("BR", 0.3, -0.8)],
                 rotation=(-5, 0, 0))
    return [body]


def giraffe_clips():
    B = "Body"
    n1 = B + "/Neck1"
    n2 = n1 + "/Neck2"
    n3 = n2 + "/Neck3"
    hd = n3 + "/Head"
    leg = lambda k: B + "/Leg" + k
    shin = lambda k: leg(k) + "/Shin" + k
    L = 1.6
    swing = [[-25, 0, 0], [0, 0, 0], [25, 0, 0], [0, 0, 0]]
    knee = [[5, 0, 0], [-5, 0, 0], [10, 0, 0], [45, 0, 0]]
    opposite = lambda v: v[2:] + v[:2]
    # A pacing walk: both legs of one side move together.
    walk = [cycle(leg("FL"), "rotation", L, swing), cycle(leg("BL"), "rotation", L, swing),
            cycle(leg("FR"), "rotation", L, opposite(swing)), cycle(leg("BR"), "rotation", L, opposite(swing)),
            cycle(shin("FL"), "rotation", L, knee),
            cycle(shin("BL"), "rotation", L, knee),
            cycle(shin("FR"), "rotation", L, opposite(knee)), cycle(shin("BR"), "rotation", L, opposite(knee)),
            cycle(n1, "rotation", L, [[25, 0, 0], [20, 0, 0]] * 2),
            cycle(n2, "rotation", L, [[0, 0, 0]]), cycle(n3, "rotation", L, [[0, 0, 0]]),
            cycle(hd, "rotation", L, [[-50, 0, 0], [-45, 0, 0]] * 2),
            cycle(B, "position", L, [[0, 2.3, 0], [0, 2.35, 0]] * 2),
            cycle(B + "/Tail", "rotation", L, [[15, 0, 10], [15, 0, -10]])]
    stand = [cycle(p, "rotation", 1, [[0, 0, 0]]) for k in ("FL", "FR", "BL", "BR") for p in (leg(k), shin(k))]
    idle = [cycle(n1, "rotation", 5.0, [[25, 0, 0], [25, 15, 0], [22, 0, 0], [25, -15, 0]]),
            cycle(hd, "rotation", 5.0, [[-50, 0, 0], [-40, 0, 0]]),
            cycle(B, "position", 5.0, [[0, 2.3, 0]]),
            cycle(B + "/Tail", "rotation", 2.5, [[15, 0, 15], [15, 0, -15]])] + stand
    # Neck down to the grass, a few bites, and back up.
    eating = [track(n1, "rotation", [(0, [25, 0, 0]), (1.5, [110, 0, 0]), (4.5, [110, 0, 0]), (6.0, [25, 0, 0])]),
              track(n2, "rotation", [(0, [0, 0, 0]), (1.5, [25, 0, 0]), (4.5, [25, 0, 0]), (6.0, [0, 0, 0])]),
              track(n3, "rotation", [(0, [0, 0, 0]), (1.5, [20, 0, 0]), (4.5, [20, 0, 0]), (6.0, [0, 0, 0])]),
              track(hd, "rotation", [(0, [-50, 0, 0]), (1.5, [-10, 0, 0]), (2.0, [0, 0, 0]), (2.5, [-15, 0, 0]), (3.0, [0, 0, 0]),
                                     (3.5, [-15, 0, 0]), (4.0, [0, 0, 0]), (4.5, [-10, 0, 0]), (6.0, [-50, 0, 0])]),
              track(leg("FL"), "rotation", [(0, [0, 0, 0]), (1.5, [-12, 0, -8]), (4.5, [-12, 0, -8]), (6.0, [0, 0, 0])]),
              track(leg("FR"), "rotation", [(0, [0, 0, 0]), (1.5, [-12, 0, 8]), (4.5, [-12, 0, 8]), (6.0, [0, 0, 0])]),
              track(B, "rotation", [(0, [-5, 0, 0]), (1.5, [5, 0, 0]), (4.5, [5, 0, 0]), (6.0, [-5, 0, 0])]),
              track(B, "position", [(0, [0, 2.3, 0]), (1.5, [0, 2.15, 0]), (4.5, [0, 2.15, 0]), (6.0, [0, 2.3, 0])])] + \
             [cycle(p, "rotation", 6.0, [[0, 0, 0]]) for k in ("BL", "BR") for p in (leg(k), shin(k))] + \
             [cycle(shin(k), "rotation", 6.0, [[0, 0, 0]]) for k in ("FL", "FR")]
    return [clip("Walk", L, walk, LOOP, stride=GIRAFFE_STRIDE), clip("Idle", 5.0, idle, LOOP),
            clip("Eating", 6.0, eating, LOOP)]


def giraffe(name, p, yaw, animated=True):
    comps = [{"type": "Animation", "library": "Clips/Giraffe", "clip": "Idle"}] if animated else None
    return obj(name, p, (0, yaw, 0), components=comps, children=giraffe_rig())


def giraffe_herd_clips(names):
    groups = [prefixed(giraffe_clips(), n) for n in names]
    return [merged(c["name"], groups) for c in giraffe_clips()]


# --- placing ------------------------------------------------------------------------

def _is_figure(o):
    kids = {c["name"]: c for c in o.get("children", [])}
    if "Pelvis" in kids:
        return True
    body = kids.get("Body")
    return body is not None and any(c["name"] in ("Hips", "Neck1") for c in body.get("children", []))


def stand_on_ground(o, height, origin=(0.0, 0.0, 0.0), yaw=0.0):
    """Puts every figure under o, and the points of the path that walks it, on the ground:
    `height(x, z)` in the level's space. Parents turn only about y, as levels place them."""
    a = math.radians(yaw)

    def to_world(p):
        return (origin[0] + p[0] * math.cos(a) + p[2] * math.sin(a), origin[1] + p[1],
                origin[2] - p[0] * math.sin(a) + p[2] * math.cos(a))

    def ground(p):
        w = to_world(p)
        return r3([p[0], height(w[0], w[2]) - origin[1], p[2]])

    p = o.get("position", [0, 0, 0])
    walker = next((c for c in o.get("components", []) if c.get("type") == "PathFollower"), None)
    herd = walker is not None and any(_is_figure(c) for c in o.get("children", []))
    if _is_figure(o) or herd:  # its parts, or a herd's animals, stand on its root
        o["position"] = ground(p)
        if walker:
            walker["points"] = [ground(q) for q in walker["points"]]
        return
    own = o.get("rotation", [0, 0, 0])[1]
    for c in o.get("children", []):
        stand_on_ground(c, height, to_world(p), yaw + own)


# --- machines ------------------------------------------------------------------------

def with_rotor_spin(heli, turns_per_second=4.0):
    """Adds a spin clip for every child named like a rotor (a tail rotor turns about x)."""
    found = []

    def walk(o, path):
        for c in o.get("children", []):
            p = path + "/" + c["name"] if path else c["name"]
            if "Rotor" in c["name"]:
                found.append((p, c.get("rotation", [0, 0, 0])))
            walk(c, p)
    walk(heli, "")
    if not found:
        return heli
    length = round(1.0 / turns_per_second, 4)
    tracks = []
    for path, (bx, by, bz) in found:
        tail = "Tail" in path
        keys = [(length * k / 4, [bx + 90 * k, by, bz] if tail else [bx, by + 90 * k, bz]) for k in range(5)]
        tracks.append(track(path, "rotation", keys, LINEAR))
    heli.setdefault("components", []).append(
        {"type": "Animation", "clip": "Spin", "clips": [clip("Spin", length, tracks, LOOP)]})
    return heli


def gate_animator(seconds=2.0):
    """The check-post gate: its arm turns up about the hinge on the post."""
    return {"type": "Animator", "enabled": False,
            "clips": [clip("Open", seconds, [track("Arm", "rotation", [(0, [0, 0, 0]), (seconds, [0, 0, 80])])], CLAMP)],
            "states": [{"name": "Open", "clip": "Open"}]}


def wheel_spin(seconds, turns=2):
    """A showroom wheel rolling: about its axle, as it lies turned on its side."""
    keys = [(seconds * k / 8, [-90 * turns * k / 2, 0, 90]) for k in range(9)]
    return clip("Spin", seconds, [track("", "rotation", keys, LINEAR)], ONCE)


def showroom_animator(stop_in, hide, start, place, away, drive_in=1.0, drive_out=0.8):
    """A showroom jeep: it drives in from `start` to its `place` (then `stop_in`) and, once
    its bool "Out" is set, on to `away` (then `hide`); "Out" cleared drives it in again."""
    cond = lambda mode: [{"parameter": "Out", "mode": mode}]
    drive = lambda name, a, b, length, call: dict(
        clip(name, length, [track("", "position", [(0, list(a)), (length, list(b))])], ONCE),
        events=[{"time": length, "call": call}])
    return {"type": "Animator", "parameters": [{"name": "Out"}],
            "clips": [drive("DriveIn", start, place, drive_in, stop_in), drive("DriveOut", place, away, drive_out, hide)],
            "states": [{"name": "In", "clip": "DriveIn"}, {"name": "Out", "clip": "DriveOut"}],
            "transitions": [{"from": "In", "to": "Out", "conditions": cond(0), "blend": 0},
                            {"from": "Out", "to": "In", "conditions": cond(1), "blend": 0}]}


# --- the screen ------------------------------------------------------------------------

def fade(darkest, end, seconds=1.0):
    """The full-screen fade: its group's opacity up to black and back, calling `darkest`
    at the midpoint, when the screen is covered, and `end` when it is clear again."""
    c = clip("Fade", seconds, [track("", "alpha", [(0, 0), (seconds / 2, 1), (seconds, 0)], LINEAR)])
    c["events"] = [{"time": seconds / 2, "call": darkest}, {"time": seconds, "call": end}]
    return {"type": "Animation", "clip": "Fade", "clips": [c]}


def slideshow(frames, caption, done, show=3.0, fade=0.8, zoom=(110, 62)):
    """The memories: the first frame (the animated object) and then each of `frames` in
    turn fills the screen, slowly zooming in, each cross-fading in over the one before;
    then the caption fades in and `done` is called at the end."""
    tracks = [track("", "sizeDelta", [(0, [0, 0]), (show + fade, list(zoom))], LINEAR)]
    for k, name in enumerate(frames, start=1):
        start = k * show
        tracks += [track(name, "active", [(0, 0), (start - fade, 1)], STEP),
                   track(name, "alpha", [(0, 0), (start - fade, 0), (start, 1)], LINEAR),
                   track(name, "sizeDelta", [(0, [0, 0]), (start - fade, [0, 0]), (start + show, list(zoom))], LINEAR)]
    end = (len(frames) + 1) * show
    tracks.append(track(caption, "alpha", [(0, 0), (end - show + 0.5, 0), (end - show + 1.5, 1)], LINEAR))
    c = clip("Slideshow", end, tracks, ONCE)
    c["events"] = [{"time": end, "call": done}]
    return {"type": "Animation", "clip": "Slideshow", "clips": [c]}


# --- the clip files -------------------------------------------------------------------

def clip_files():
    """path -> {"clips": [...]}: the shared clip files this module writes."""
    return {"Clips/Person": {"clips": person_clips()},
            "Clips/Gorilla": {"clips": gorilla_clips()},
            "Clips/Giraffe": {"clips": giraffe_clips()}}
