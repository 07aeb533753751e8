#!/usr/bin/env python3
"""Writes the gameplay content: the gameplay scene, the jeep templates and the five
level courses. The courses are laid out here as road control points and an elevation
profile; the terrain, its paint, the checkpoints, coins, hint, finish and the
autopilot's route all follow from the same road, so they always agree.

Run from anywhere: python3 assets/tools/make_content.py
"""

import json
import math
import os
import random

from guidance import add_guide_targets, waymarks, add_key_caps, guidance_hud, key_help_canvas, keyboard_shortcuts
import make_rigs as rigs
from scene_objects import call, obj, r3, shape
from native_billboards import level_billboards

ASSETS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# --- shared numbers -----------------------------------------------------------

MAP = 300.0          # metres a side of every course's terrain
RES = 101            # terrain grid points a side
CELL = MAP / (RES - 1)
ORIGIN = -MAP / 2    # the terrain's corner, in the level's space
TERRAIN_TOP = 40.0   # the render terrain's height range
ROAD_HALF = 5.0      # half the road's width
SHOULDER = 9.0       # where the road blends into the hills
LEVEL_COINS = [250, 300, 350, 400, 500]


def smoothstep(a, b, x):
    t = min(1.0, max(0.0, (x - a) / (b - a)))
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    return [a[i] + (b[i] - a[i]) * t for i in range(3)]


def yaw_of(dx, dz):
    return math.degrees(math.atan2(dx, dz))


def look(from_p, to_p):
    dx, dy, dz = (to_p[0] - from_p[0], to_p[1] - from_p[1], to_p[2] - from_p[2])
    flat = math.hypot(dx, dz)
    return [round(math.degrees(math.atan2(-dy, flat)), 2), round(yaw_of(dx, dz), 2), 0]


def write(path, data):
    full = os.path.join(ASSETS, path + ".json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, separators=(",", ":"))
        f.write("\n")


# --- jeeps --------------------------------------------------------------------

JEEPS = [
    # name, body colour, trim colour, torque, ratio, drive type, mass, top speed, roof
    ("Ranger", (0.28, 0.42, 0.22), (0.85, 0.78, 0.55), 150, 5.0, 1, 1500, 110, "bars"),
    ("Dune", (0.83, 0.70, 0.45), (0.35, 0.25, 0.15), 170, 5.0, 1, 1450, 115, "canvas"),
    ("Ember", (0.72, 0.16, 0.12), (0.15, 0.15, 0.15), 185, 5.5, 1, 1550, 120, "bars"),
    ("Shadow", (0.12, 0.13, 0.15), (0.80, 0.62, 0.10), 200, 5.5, 2, 1650, 125, "hard"),
    ("Glacier", (0.85, 0.88, 0.92), (0.15, 0.35, 0.65), 220, 6.0, 2, 1700, 130, "canvas"),
]

SKIN = (0.85, 0.65, 0.48)


def rider(name, x, z, shirt, hat=None):
    return rigs.seated(name, (x, 1.42, z), shirt, hat, active=False)  # on the seat top


def wheel_model(name):
    return obj(name, children=[
        shape("Tyre", "Cylinder", (0.08, 0.08, 0.08), rotation=(0, 0, 90), scale=(0.8, 0.32, 0.8)),
        shape("Hub", "Cylinder", (0.7, 0.7, 0.7), rotation=(0, 0, 90), scale=(0.4, 0.34, 0.4))])


def burst(name, color):
    sparks = []
    for i in range(8):
        a = i * math.pi / 4
        sparks.append(shape("Spark%d" % i, "Sphere", color, (math.cos(a) * 0.6, 1.4 + 0.3 * (i % 2), math.sin(a) * 0.6),
                            (0.22, 0.22, 0.22), unlit=True, active=False))
    return obj(name, components=[{"type": "ParticleEffect", "duration": 0.7, "spread": 4}], children=sparks)


def jeep_look(body, trim, roof):
    """The body of a jeep, wheels apart: the player's jeep, the cutscene models and the towed jeep share it."""
    parts = [
        shape("Chassis", "Box", body, (0, 0.85, 0), (1.8, 0.55, 3.9)),
        shape("Hood", "Box", body, (0, 1.12, 1.25), (1.7, 0.12, 1.3)),
        shape("Grille", "Box", trim, (0, 0.9, 1.97), (1.3, 0.35, 0.06)),
        shape("LampL", "Sphere", (1.0, 0.95, 0.7), (-0.6, 0.98, 1.98), (0.22, 0.22, 0.1), unlit=True),
        shape("LampR", "Sphere", (1.0, 0.95, 0.7), (0.6, 0.98, 1.98), (0.22, 0.22, 0.1), unlit=True),
        shape("BumperF", "Box", trim, (0, 0.62, 2.02), (1.9, 0.16, 0.14)),
        shape("BumperR", "Box", trim, (0, 0.62, -2.0), (1.9, 0.16, 0.14)),
        shape("Windscreen", "Box", (0.55, 0.7, 0.8, 0.6), (0, 1.45, 0.55), (1.6, 0.6, 0.05), rotation=(-12, 0, 0)),
        shape("ScreenPostL", "Box", trim, (-0.83, 1.45, 0.55), (0.07, 0.64, 0.07), rotation=(-12, 0, 0)),
        shape("ScreenPostR", "Box", trim, (0.83, 1.45, 0.55), (0.07, 0.64, 0.07), rotation=(-12, 0, 0)),
        shape("ScreenTop", "Box", trim, (0, 1.76, 0.49), (1.73, 0.07, 0.07)),
        shape("SpareTyre", "Cylinder", (0.08, 0.08, 0.08), (0, 1.05, -2.12), (0.75, 0.22, 0.75), rotation=(90, 0, 0)),
        shape("SeatFront", "Box", trim, (0, 1.2, -0.05), (1.4, 0.3, 0.5)),
        shape("SeatBack", "Box", trim, (0, 1.2, -0.95), (1.4, 0.3, 0.5)),
    ]
    if roof == "bars":
        for x in (-0.8, 0.8):
            parts.append(shape("Bar%s" % ("L" if x < 0 else "R"), "Cylinder", trim, (x, 1.6, -0.6), (0.08, 0.75, 0.08)))
        parts.append(shape("BarTop", "Box", trim, (0, 1.95, -0.6), (1.7, 0.08, 0.08)))
    elif roof == "canvas":
        parts.append(shape("Canvas", "Box", trim, (0, 1.9, -0.55), (1.75, 0.08, 2.2)))
        for x in (-0.82, 0.82):
            parts.append(shape("Post%s" % ("L" if x < 0 else "R"), "Cylinder", trim, (x, 1.5, -1.5), (0.06, 0.42, 0.06)))
    else:
        parts.append(shape("Roof", "Box", body, (0, 1.85, -0.55), (1.75, 0.5, 2.3)))
    return parts


def parked_wheels():
    """Wheels standing on the ground under a jeep_look body."""
    wheels = []
    for name, x, z in (("FL", -0.85, 1.35), ("FR", 0.85, 1.35), ("RL", -0.85, -1.35), ("RR", 0.85, -1.35)):
        w = wheel_model("Wheel" + name)
        w["position"] = [x, 0.4, z]
        wheels.append(w)
    return wheels


GIRL_JEEP = 2  # the girl's jeep in the garage's list: the one broken down, towed and parked


def towed_jeep(name, p):
    """The girl's jeep, nose to the player's tail on an A-frame tow bar with a chain to the hitch."""
    _, body, trim, roof = JEEPS[GIRL_JEEP][0], JEEPS[GIRL_JEEP][1], JEEPS[GIRL_JEEP][2], JEEPS[GIRL_JEEP][8]
    metal, hitch_z = (0.35, 0.35, 0.37), 5.45  # the player's rear bumper, in the towed jeep's space
    # The bar hangs from the towed jeep's bumper and the chain runs from its eye to our hitch,
    # each laid out from its own pivot so the hitching clip can swing the bar down and pay out the chain.
    bar_pivot, eye_z = (0, 0.62, 2.1), 4.3
    bar = []
    for side in (-1, 1):
        dx, dz = -0.6 * side, eye_z - bar_pivot[2]
        bar.append(shape("Arm%s" % ("L" if side < 0 else "R"), "Box", metal, (0.3 * side, 0, dz / 2),
                         (0.08, 0.08, math.hypot(dx, dz)), rotation=(0, round(yaw_of(dx, dz), 2), 0)))
    bar.append(shape("Eye", "Cylinder", metal, (0, 0, eye_z - bar_pivot[2]), (0.22, 0.1, 0.22)))
    links = [shape("Link%d" % k, "Box", (0.22, 0.22, 0.24), (0, 0, 0.12 + k * 0.2),
                   (0.05, 0.13, 0.22) if k % 2 else (0.13, 0.05, 0.22)) for k in range(int((hitch_z - 4.42) / 0.2) + 1)]
    hitching = rigs.clip("Hitch", 1.2, [
        rigs.track("TowBar", "rotation", [(0, [-40, 0, 0]), (0.7, [0, 0, 0])]),
        rigs.track("Chain", "scale", [(0, [1, 1, 0.05]), (0.6, [1, 1, 0.05]), (1.2, [1, 1, 1])]),
        rigs.track("Model", "position", [(0, [0, 0.12, 0]), (0.9, [0, 0.12, 0]), (1.2, [0, 0, 0])])], rigs.ONCE)
    return obj(name, p, active=False,
               components=[{"type": "Rigidbody", "isKinematic": True, "mass": 1200},
                           {"type": "BoxCollider", "size": [1.8, 1.5, 4.1], "center": [0, 1.05, 0]},
                           {"type": "Animation", "clip": "Hitch", "clips": [hitching]}],
               children=[obj("Model", children=jeep_look(body, trim, roof) + parked_wheels()),
                         obj("TowBar", list(bar_pivot), children=bar), obj("Chain", (0, 0.62, 4.3), children=links),
                         shape("HazardL", "Sphere", (1.0, 0.55, 0.1), (-0.75, 1.05, -2.02), (0.16, 0.16, 0.08), unlit=True),
                         shape("HazardR", "Sphere", (1.0, 0.55, 0.1), (0.75, 1.05, -2.02), (0.16, 0.16, 0.08), unlit=True)])


def jeep(n):
    title, body, trim, torque, ratio, drive, mass, top, roof = JEEPS[n]
    root = "Jeep_%d" % n
    wheels = []
    for name, x, z in (("FL", -0.85, 1.35), ("FR", 0.85, 1.35), ("RL", -0.85, -1.35), ("RR", 0.85, -1.35)):
        wheels.append({"position": [x, 0.5, z], "radius": 0.4, "suspensionRestLength": 0.3, "steer": z > 0,
                       "model": root + "/Wheels/" + name})
    look_parts = jeep_look(body, trim, roof)
    children = [
        obj("Look", children=look_parts),
        obj("Wheels", children=[wheel_model(w) for w in ("FL", "FR", "RL", "RR")]),
        rider("Driver", -0.4, -0.05, (0.85, 0.75, 0.5), hat=(0.55, 0.45, 0.3)),
        rider("Guide", 0.4, -0.05, (0.3, 0.45, 0.3)),
        rider("Visitor", 0.0, -0.95, (0.2, 0.35, 0.7), hat=(0.9, 0.9, 0.9)),
        burst("CheckpointBurst", (0.3, 1.0, 0.4)),
        burst("CoinBurst", (1.0, 0.85, 0.2)),
        towed_jeep("Tow", (0, 0, -7.5)),
    ]
    return obj(root, tag="Player", components=[
        {"type": "Rigidbody", "mass": mass, "centerOfMass": [0, 0.2, 0], "interpolation": 1, "angularDrag": 0.3},
        {"type": "BoxCollider", "size": [1.8, 0.8, 4.0], "center": [0, 0.9, 0], "friction": 0.4},
        {"type": "VehicleController", "canControl": False, "engineRunning": False, "maxEngineTorque": torque,
         "finalDriveRatio": ratio, "driveType": drive, "maxSpeed": top, "wheels": wheels},
        {"type": "JeepController", "checkPointCollect": root + "/CheckpointBurst", "CointCollect": root + "/CoinBurst",
         "tochainObject": root + "/Tow", "tochainObjectRigidbody": root + "/Tow",
         "jeepCharacters": [root + "/Driver", root + "/Guide", root + "/Visitor"]},
        {"type": "JeepRecovery"},
        {"type": "StallHint"},
    ], children=children)


# --- courses --------------------------------------------------------------------

class Road:
    """The road's centre line: control points smoothed into a curve, sampled every metre."""

    def __init__(self, controls, profile):
        pts = []
        n = len(controls)
        for i in range(n - 1):
            p0 = controls[max(i - 1, 0)]
            p1, p2 = controls[i], controls[i + 1]
            p3 = controls[min(i + 2, n - 1)]
            for k in range(20):
                t = k / 20.0
                pts.append([0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t +
                                   (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t * t * t) for j in (0, 1)])
        pts.append(list(controls[-1]))
        # Resample at even spacing.
        self.xz = [pts[0]]
        self.s = [0.0]
        carry = 0.0
        for a, b in zip(pts, pts[1:]):
            seg = math.hypot(b[0] - a[0], b[1] - a[1])
            pos = 1.0 - carry
            while pos <= seg:
                t = pos / seg
                self.xz.append([a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t])
                self.s.append(self.s[-1] + 1.0)
                pos += 1.0
            carry = seg - (pos - 1.0)
        self.length = self.s[-1]
        self.profile = profile

    def height(self, s):
        return self.profile(s, self.length)

    def at(self, s):
        i = max(0, min(len(self.xz) - 2, int(s)))
        x, z = self.xz[i]
        nx, nz = self.xz[i + 1]
        return [x, self.height(s), z], yaw_of(nx - x, nz - z)

    def nearest(self, x, z):
        best, best_i = 1e18, 0
        for i in range(0, len(self.xz), 2):
            px, pz = self.xz[i]
            d = (px - x) ** 2 + (pz - z) ** 2
            if d < best:
                best, best_i = d, i
        lo, hi = max(0, best_i - 2), min(len(self.xz) - 1, best_i + 2)
        for i in range(lo, hi + 1):
            px, pz = self.xz[i]
            d = (px - x) ** 2 + (pz - z) ** 2
            if d < best:
                best, best_i = d, i
        return math.sqrt(best), self.s[best_i]


def climb_profile(base, climbs):
    """Flat ground at `base` with smooth climbs (start, length, rise) and descents (negative rise)."""
    def h(s, length):
        y = base
        for start, run, rise in climbs:
            y += rise * smoothstep(start, start + run, s)
        return y
    return h


COURSES = [
    dict(title="Savanna Loop", seed=11, low=(0.55, 0.6, 0.28), high=(0.72, 0.62, 0.38), road=(0.5, 0.26, 0.16),
         fog=(0.8, 0.78, 0.65), sky=(0.62, 0.78, 0.92), ambient=(0.5, 0.48, 0.42), hills=7.0,
         controls=[(-120, -115), (-80, -118), (-40, -100), (-20, -60), (-45, -20), (-60, 25), (-30, 60), (20, 55),
                   (50, 20), (80, 0), (105, 40), (100, 90), (70, 118)],
         climbs=[(330, 70, 11.0), (480, 60, -6.0)], climb_at=330, trees="acacia", props="ranger"),
    dict(title="Gorilla Forest", seed=23, low=(0.22, 0.42, 0.18), high=(0.35, 0.45, 0.25), road=(0.64, 0.52, 0.36),
         fog=(0.55, 0.65, 0.55), sky=(0.5, 0.65, 0.6), ambient=(0.38, 0.45, 0.38), hills=10.0,
         controls=[(120, -120), (90, -95), (100, -55), (70, -25), (30, -40), (0, -70), (-40, -55), (-60, -15),
                   (-35, 20), (0, 35), (20, 70), (-10, 100), (-60, 110), (-110, 95)],
         climbs=[(250, 70, 11.0), (420, 50, -5.0), (520, 50, 4.0)], climb_at=250, trees="jungle", props="gorillas"),
    dict(title="Giraffe Plains", seed=37, low=(0.66, 0.62, 0.32), high=(0.78, 0.7, 0.46), road=(0.52, 0.28, 0.18),
         fog=(0.85, 0.82, 0.7), sky=(0.7, 0.82, 0.95), ambient=(0.52, 0.5, 0.44), hills=5.0,
         controls=[(-125, 100), (-80, 110), (-30, 95), (10, 105), (60, 90), (95, 55), (80, 10), (30, -5),
                   (-20, -20), (-40, -60), (-10, -100), (50, -105), (110, -95)],
         climbs=[(480, 75, 11.5)], climb_at=480, trees="acacia", props="giraffes"),
    dict(title="Army Hills", seed=41, low=(0.45, 0.5, 0.3), high=(0.55, 0.5, 0.4), road=(0.36, 0.34, 0.32),
         fog=(0.72, 0.72, 0.68), sky=(0.6, 0.7, 0.82), ambient=(0.45, 0.45, 0.42), hills=12.0,
         controls=[(-110, -125), (-110, -85), (-80, -55), (-100, -15), (-80, 25), (-40, 20), (-5, -15), (35, -30),
                   (70, -10), (85, 30), (60, 65), (20, 85), (30, 120)],
         climbs=[(200, 45, -4.0), (380, 70, 12.0)], climb_at=380, trees="pine", props="army"),
    dict(title="Memory Lake", seed=53, low=(0.4, 0.55, 0.3), high=(0.6, 0.6, 0.45), road=(0.8, 0.72, 0.56),
         fog=(0.85, 0.75, 0.72), sky=(0.95, 0.72, 0.6), ambient=(0.55, 0.45, 0.42), hills=8.0,
         controls=[(120, 110), (80, 120), (35, 110), (0, 80), (-40, 95), (-85, 75), (-110, 30), (-95, -20),
                   (-60, -55), (-15, -75), (30, -60), (70, -85), (105, -110)],
         climbs=[(180, 60, 3.0), (540, 75, 11.5)], climb_at=540, trees="mixed", props="lake"),
]


def base_height(c, x, z):
    f = c["seed"] * 0.37
    h = (math.sin(x * 0.021 + f) * math.cos(z * 0.017 - f) + 0.6 * math.sin((x + 1.7 * z) * 0.011 + 2 * f)
         + 0.3 * math.cos((x - z) * 0.043 + f))
    edge = max(abs(x), abs(z)) / (MAP / 2)
    return 6.0 + c["hills"] * (h + 1.4) / 2.8 + 14.0 * smoothstep(0.8, 1.0, edge)


def number_text(values):
    # A terrain's samples as one text of numbers: a JSON list of 30,000 numbers is slow to parse and
    # large in memory; each number is written as the list would write it.
    return " ".join(json.dumps(v) for v in values)


def terrain(c, road):
    heights, fractions, colors = [], [], []
    for j in range(RES):
        for i in range(RES):
            x, z = ORIGIN + i * CELL, ORIGIN + j * CELL
            d, s = road.nearest(x, z)
            t = smoothstep(ROAD_HALF, ROAD_HALF + SHOULDER, d)
            h = road.height(s) * (1 - t) + story_ground(c, x, z) * t
            h = max(0.0, min(TERRAIN_TOP, h))
            heights.append(round(h, 2))
            fractions.append(round(h / TERRAIN_TOP, 4))
            if c["props"] == "lake" and lake_depth(x, z) > 0 and d > ROAD_HALF + 4:
                col = (0.35, 0.42, 0.3)
            else:
                g = mix(c["low"], c["high"], smoothstep(4, 24, h))
                # The drawn track lies on top; the ground beside it is a shoulder, half dirt, so the track's edge shows.
                col = mix(mix(c["road"], g, 0.45), g, smoothstep(ROAD_HALF - 0.5, ROAD_HALF + 2.5, d))
            colors.extend(round(v, 3) for v in col)
    return obj("Terrain", (ORIGIN, 0, ORIGIN), components=[
        {"type": "Terrain", "resolution": RES, "size": [MAP, TERRAIN_TOP, MAP], "heights": number_text(fractions),
         "colors": number_text(colors)},
        {"type": "TerrainCollider", "heights": number_text(heights), "columns": RES, "rows": RES, "cellSize": CELL,
         "friction": 0.9}])


def lake_depth(x, z):
    return 1.0 - math.hypot((x - 10) / 55.0, (z - 10) / 40.0)


def ground_at(c, road, x, z):
    d, s = road.nearest(x, z)
    t = smoothstep(ROAD_HALF, ROAD_HALF + SHOULDER, d)
    return road.height(s) * (1 - t) + story_ground(c, x, z) * t, d


# How far round each story trigger the hills are levelled to the trigger's height: the reach of its
# scene's people, props, paths and cameras, which are authored at that height.
PAD_REACH = {"HelpGirl": 24, "DeAttach": 22, "Bander": 32, "Giraffa": 32, "Army": 22, "NoFuel": 45}
PAD_EDGE = 12.0  # metres over which a pad blends back into the hills


def story_pads(n, road, root, cp_s):
    """The level's flat story grounds as (x, z, height, radius): its start, its end and every encounter."""
    pads = []
    for s, reach in ((8, 22), (road.length - 12, 22)):
        p, _ = road.at(s)
        pads.append((p[0], p[2], p[1], reach))
    # The encounters' scenes as the level will build them; the gates and finish they re-chain are stand-ins.
    gates = [{"name": "Checkpoint_%d" % k, "components": [{}, {}]} for k in range(len(cp_s))]
    road_height = lambda x, z: road.height(road.nearest(x, z)[1])  # the pads are not laid yet
    for o in encounters(n, road, root, cp_s, gates, {}, road_height):
        if o.get("tag") in PAD_REACH:
            pads.append((o["position"][0], o["position"][2], o["position"][1], PAD_REACH[o["tag"]]))
    return pads


def flatness(c, x, z):
    """How much a story pad levels the hills here (1 on it, 0 past its edge), and to what height."""
    best, height = 0.0, 0.0
    for px, pz, py, reach in c.get("pads", ()):
        w = 1 - smoothstep(reach, reach + PAD_EDGE, math.hypot(x - px, z - pz))
        if w > best:
            best, height = w, py
    return best, height


def story_ground(c, x, z):
    """The hills, levelled where a story scene stands; the road keeps its own profile through it."""
    w, height = flatness(c, x, z)
    return base_height(c, x, z) * (1 - w) + height * w


def solid(fraction=1.0):
    """A box collider filling the given fraction of its shape across (the whole height): a tree stops the jeep,
    and the chase camera sees it."""
    return [{"type": "BoxCollider", "size": [fraction, 1, fraction]}]


def tree(kind, name, p, rng):
    trunk = (0.42, 0.3, 0.2)
    if kind == "acacia":
        return obj(name, p, (0, rng.uniform(0, 360), 0), children=[
            shape("Trunk", "Cylinder", trunk, (0, 2.0, 0), (0.35, 4.0, 0.35), extra=solid()),
            shape("Crown", "Cylinder", (0.35, 0.5, 0.22), (0, 4.3, 0), (5.5, 0.7, 4.5), extra=solid(0.75)),
            shape("Top", "Sphere", (0.4, 0.55, 0.25), (0.6, 4.8, 0.3), (3.0, 0.8, 2.5), detail=True)])
    if kind == "pine":
        return obj(name, p, children=[
            shape("Trunk", "Cylinder", trunk, (0, 1.0, 0), (0.4, 2.0, 0.4), extra=solid()),
            shape("Low", "Cone", (0.15, 0.35, 0.18), (0, 3.0, 0), (3.2, 3.5, 3.2), extra=solid(0.5)),
            shape("High", "Cone", (0.18, 0.4, 0.2), (0, 5.2, 0), (2.2, 2.8, 2.2), detail=True)])
    if kind == "jungle":
        return obj(name, p, children=[
            shape("Trunk", "Cylinder", trunk, (0, 3.0, 0), (0.55, 6.0, 0.55), extra=solid()),
            shape("Crown", "Sphere", (0.12, 0.38, 0.14), (0, 7.0, 0), (5.0, 4.0, 5.0), extra=solid(0.75)),
            shape("Side", "Sphere", (0.16, 0.45, 0.16), (1.6, 6.0, 0.8), (3.0, 2.6, 3.0), detail=True)])
    return obj(name, p, children=[
        shape("Trunk", "Cylinder", trunk, (0, 2.0, 0), (0.45, 4.0, 0.45), extra=solid()),
        shape("Crown", "Sphere", (0.3, 0.5, 0.25), (0, 5.0, 0), (4.0, 3.5, 4.0), extra=solid(0.75))])


def animal(kind, name, p, yaw):
    if kind == "giraffe":
        return rigs.giraffe(name, p, yaw, animated=False)
    if kind == "gorilla":  # still until a clip is played on it
        return rigs.gorilla(name, p, yaw, clip_name="")
    if kind == "zebra":
        parts = [shape("Body", "Box", (0.95, 0.95, 0.95), (0, 1.2, 0), (0.8, 0.8, 1.8)),
                 shape("Stripe", "Box", (0.1, 0.1, 0.1), (0, 1.2, 0.2), (0.82, 0.82, 0.2)),
                 shape("Stripe2", "Box", (0.1, 0.1, 0.1), (0, 1.2, -0.5), (0.82, 0.82, 0.2)),
                 shape("Neck", "Box", (0.95, 0.95, 0.95), (0, 1.8, 0.9), (0.3, 1.0, 0.3), rotation=(30, 0, 0)),
                 shape("Head", "Box", (0.1, 0.1, 0.1), (0, 2.2, 1.3), (0.3, 0.3, 0.6))]
        for x, z in ((-0.3, 0.7), (0.3, 0.7), (-0.3, -0.7), (0.3, -0.7)):
            parts.append(shape("Leg", "Cylinder", (0.9, 0.9, 0.9), (x, 0.4, z), (0.14, 0.8, 0.14)))
    else:  # flamingo
        pink = (0.98, 0.55, 0.62)
        parts = [shape("Body", "Sphere", pink, (0, 1.2, 0), (0.45, 0.4, 0.7)),
                 shape("Neck", "Cylinder", pink, (0, 1.6, 0.3), (0.08, 0.7, 0.08)),
                 shape("Head", "Sphere", pink, (0, 1.95, 0.35), (0.16, 0.16, 0.22)),
                 shape("Leg", "Cylinder", pink, (0, 0.5, 0), (0.05, 1.0, 0.05))]
    return obj(name, p, (0, yaw, 0), children=parts)


def checkpoint_gate(name, p, yaw, next_path, active):
    posts = [shape("PostL", "Cylinder", (0.95, 0.95, 0.95), (-6.5, 2.0, 0), (0.4, 4.0, 0.4)),
             shape("PostR", "Cylinder", (0.95, 0.95, 0.95), (6.5, 2.0, 0), (0.4, 4.0, 0.4)),
             shape("Banner", "Box", (0.15, 0.75, 0.3), (0, 4.2, 0), (13.4, 0.9, 0.15)),
             shape("Glow", "Box", (0.3, 1.0, 0.45, 0.35), (0, 1.5, 0), (12.6, 3.0, 0.1), unlit=True)]
    comps = [{"type": "BoxCollider", "isTrigger": True, "size": [14, 6, 2], "center": [0, 2.5, 0]},
             {"type": "EnableCheckpoint", "nextPoint": next_path}]
    return obj(name, p, (0, yaw, 0), components=comps, children=posts, active=active, tag="checkPoint")


def coin(name, p):
    return obj(name, p, tag="Coins",
               components=[{"type": "BoxCollider", "isTrigger": True, "size": [2.5, 2.5, 2.5], "center": [0, 1.2, 0]}],
               children=[obj("Spin", (0, 1.2, 0), components=[{"type": "RotateFans", "rotationSpeed": 180, "rotationAxis": 1}],
                             children=[shape("Face", "Cylinder", (1.0, 0.82, 0.15), rotation=(90, 0, 0), scale=(1.0, 0.12, 1.0)),
                                       shape("Star", "Box", (1.0, 0.95, 0.5), (0, 0, 0.07), (0.35, 0.35, 0.02), unlit=True)])])


FENCE = MAP / 2 - 6     # the fence line's distance from the course's middle
FENCE_STEP = 12.0       # metres between fence posts


WALL_LEAN = 25.0        # degrees the walls' tops lean in over the course
WALL_POSTS = 3          # fence segments behind each wall piece


def wall_piece(name, side, x, z, run, low, mean):
    """An invisible wall behind a stretch of fence whose ground lies between low and
    about mean. Its inner face rises from under the ground and leans in, a metre outside
    the fence where the ground is at its mean, so a jeep that runs up the rise at the
    edge and into it is pressed back down instead of climbing it."""
    thick, tall, overlap = 4.0, 60.0, 2.0
    out = [(0, -1), (1, 0), (0, 1), (-1, 0)][side]  # outward, for the sides in fence order
    t = math.radians(WALL_LEAN)
    # The wall's own up and outward axes, in the side's vertical plane.
    up = (-math.sin(t) * out[0], math.cos(t), -math.sin(t) * out[1])
    across = (math.cos(t) * out[0], math.sin(t), math.cos(t) * out[1])
    foot = low - 1.0
    reach = 1.0 + (mean - foot) * math.tan(t)  # from the fence to where the face meets foot
    pivot = (x + out[0] * reach, foot, z + out[1] * reach)
    centre = [pivot[i] + across[i] * thick / 2 + up[i] * tall / 2 for i in range(3)]
    rotation = {0: (WALL_LEAN, 0, 0), 2: (-WALL_LEAN, 0, 0), 1: (0, 0, WALL_LEAN), 3: (0, 0, -WALL_LEAN)}[side]
    size = [run + overlap, tall, thick] if out[0] == 0 else [thick, tall, run + overlap]
    return obj(name, centre, rotation, components=[{"type": "BoxCollider", "size": size, "friction": 0.0}])


def boundary(c, road):
    """The course's edge: a post-and-rail fence along all four sides, and invisible walls
    just outside it that no jeep drives or rolls through."""
    ground = lambda x, z: ground_at(c, road, x, z)[0]
    wood, n = (0.45, 0.33, 0.2), int(round(2 * FENCE / FENCE_STEP))
    corners = [(-FENCE, -FENCE), (FENCE, -FENCE), (FENCE, FENCE), (-FENCE, FENCE)]
    parts, walls = [], []
    for side in range(4):
        (ax, az), (bx, bz) = corners[side], corners[(side + 1) % 4]
        pts = [(ax + (bx - ax) * k / n, az + (bz - az) * k / n) for k in range(n + 1)]
        pts = [(x, ground(x, z), z) for x, z in pts]
        for k, (x, h, z) in enumerate(pts[:-1]):
            parts.append(shape("Post_%d_%d" % (side, k), "Box", wood, (x, h + 0.6, z), (0.2, 1.2, 0.2)))
            x2, h2, z2 = pts[k + 1]
            run = math.hypot(x2 - x, z2 - z)
            pitch = -math.degrees(math.atan2(h2 - h, run))
            parts.append(shape("Rail_%d_%d" % (side, k), "Box", wood, ((x + x2) / 2, (h + h2) / 2 + 0.95, (z + z2) / 2),
                               (0.1, 0.14, math.hypot(run, h2 - h)), rotation=(pitch, yaw_of(x2 - x, z2 - z), 0)))
        # Few walls: every collider costs the physics a little each step.
        for k in range(0, n, WALL_POSTS):
            stretch = pts[k:k + WALL_POSTS + 1]
            heights = [p[1] for p in stretch]
            (x, _, z), (x2, _, z2) = stretch[0], stretch[-1]
            walls.append(wall_piece("Wall_%d_%d" % (side, k // WALL_POSTS), side, (x + x2) / 2, (z + z2) / 2,
                                    math.hypot(x2 - x, z2 - z), min(heights), sum(heights) / len(heights)))
    return obj("Boundary", children=[obj("Fence", children=parts), obj("Walls", children=walls)])


TRACK_STEP = 3.0      # metres of road a strip of the track covers
TRACK_HALF = 3.6      # half the drawn track's width: inside the flat part of the road
EDGE_POST_EVERY = 24.0
BEND_POST_EVERY = 7.0
BEND_DEGREES = 14.0   # heading change over 20 m that makes a bend worth marking


def shade(color, f):
    return [min(1.0, max(0.0, v * f)) for v in color[:3]]


def track(c, road, gates_s):
    """The drivable track drawn over the terrain: a strip of its own colour with two darker ruts, white
    edge posts, and red-and-white chevron posts on the outside of every bend. Nothing here is solid."""
    dirt = c["road"]
    rut, strips, ruts, posts = shade(dirt, 0.72), [], [], []
    s, k = 0.0, 0
    while s < road.length - 0.5:
        p0, _ = road.at(s)
        p1, _ = road.at(min(s + TRACK_STEP, road.length))
        dx, dy, dz = p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]
        flat = math.hypot(dx, dz)
        yaw, pitch = yaw_of(dx, dz), -math.degrees(math.atan2(dy, max(flat, 1e-6)))
        mid = [(p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2 + 0.1, (p0[2] + p1[2]) / 2]
        length = math.hypot(flat, dy) + 0.7  # overlap so bends leave no wedges
        # Alternate strips a shade apart: the eye reads the grain as movement.
        strips.append(shape("Strip_%d" % k, "Plane", shade(dirt, 1.0 if k % 2 else 0.93), mid, (2 * TRACK_HALF, 1, length),
                            rotation=(pitch, yaw, 0)))
        yr = math.radians(yaw)
        for side in (-1, 1):
            off = 0.85 * side
            q = [mid[0] + math.cos(yr) * off, mid[1] + 0.02, mid[2] - math.sin(yr) * off]
            ruts.append(shape("Rut_%d%s" % (k, "L" if side < 0 else "R"), "Plane", rut, q, (0.45, 1, length),
                              rotation=(pitch, yaw, 0), detail=True))
        s += TRACK_STEP
        k += 1

    def clear_of_gates(s):
        return all(abs(s - g) > 5 for g in gates_s)

    def post(name, s, side, color, tall):
        p, yaw = road.at(s)
        yr = math.radians(yaw)
        off = (ROAD_HALF + 1.2) * side
        x, z = p[0] + math.cos(yr) * off, p[2] - math.sin(yr) * off
        return obj(name, [x, p[1], z], (0, yaw, 0), children=[
            shape("Pole", "Box", (0.95, 0.95, 0.92), (0, tall / 2, 0), (0.14, tall, 0.14)),
            shape("Band", "Box", color, (0, tall - 0.18, 0), (0.16, 0.22, 0.16), unlit=True)])

    s = EDGE_POST_EVERY / 2
    while s < road.length - 5:
        if clear_of_gates(s):
            for side in (-1, 1):
                posts.append(post("Edge_%d%s" % (len(posts), "L" if side < 0 else "R"), s, side, (1.0, 0.5, 0.1), 0.9))
        s += EDGE_POST_EVERY
    s = 10.0
    while s < road.length - 10:
        _, before = road.at(s - 10)
        _, after = road.at(s + 10)
        turn = (after - before + 180) % 360 - 180
        if abs(turn) >= BEND_DEGREES and clear_of_gates(s):
            # A right turn (heading growing) has its outside on the left.
            side = -1 if turn > 0 else 1
            p = post("Bend_%d" % len(posts), s, side, (0.85, 0.1, 0.08), 1.5)
            arrow = 1 if turn > 0 else -1
            p["children"] += [
                shape("Board", "Box", (0.95, 0.82, 0.1), (0, 1.2, -0.1), (0.7, 0.5, 0.04), unlit=True),
                shape("ChevronUp", "Box", (0.1, 0.1, 0.1), (0, 1.3, -0.13), (0.34, 0.08, 0.02), rotation=(0, 0, -35 * arrow)),
                shape("ChevronDown", "Box", (0.1, 0.1, 0.1), (0, 1.1, -0.13), (0.34, 0.08, 0.02), rotation=(0, 0, 35 * arrow))]
            posts.append(p)
            s += BEND_POST_EVERY
        else:
            s += 2.0
    return obj("Track", children=[obj("Surface", children=strips), obj("Ruts", children=ruts),
                                  obj("Posts", children=posts)])


def level(n):
    c = COURSES[n]
    root = "Level_%d" % n
    rng = random.Random(c["seed"])
    road = Road(c["controls"], climb_profile(6.0, c["climbs"]))
    L = road.length
    # Checkpoints every ~110 m; the finish point comes into view with the last one.
    cp_s = []
    s = 95.0
    while s < L - 60:
        cp_s.append(s)
        s += 110.0
    c = dict(c, pads=story_pads(n, road, root, cp_s))
    children = [terrain(c, road)]

    gates = []
    for k, s in enumerate(cp_s):
        p, yaw = road.at(s)
        nxt = root + ("/Checkpoints/Checkpoint_%d" % (k + 1) if k + 1 < len(cp_s) else "/FinishPoint")
        gates.append(checkpoint_gate("Checkpoint_%d" % k, p, yaw, nxt, k == 0))
    children.append(obj("Checkpoints", children=gates))
    children.append(track(c, road, cp_s))

    # Coins in threes along the road, clear of the gates and the hint.
    coins = []
    s = 40.0
    while s < L - 30:
        if all(abs(s - g) > 12 for g in cp_s) and abs(s - (c["climb_at"] - 25)) > 12:
            for k in range(3):
                p, _ = road.at(s + k * 5)
                coins.append(coin("Coin_%d" % len(coins), p))
        s += 38.0
    children.append(obj("Coins", children=coins))

    # The 4x hint before the steep climb.
    p, yaw = road.at(c["climb_at"] - 25)
    children.append(obj("Hint4x", p, (0, yaw, 0), tag="4x",
                        components=[{"type": "BoxCollider", "isTrigger": True, "size": [14, 6, 2], "center": [0, 2.5, 0]}],
                        # A steep-climb warning facing the driver: an amber diamond with a black slope on it.
                        children=[shape("Sign", "Box", (0.95, 0.55, 0.1), (6.8, 2.6, -0.05), (1.1, 1.1, 0.06),
                                        rotation=(0, 0, 45), unlit=True),
                                  shape("Slope", "Box", (0.08, 0.08, 0.08), (6.8, 2.5, -0.1), (0.9, 0.12, 0.02),
                                        rotation=(0, 0, 28)),
                                  shape("Ground", "Box", (0.08, 0.08, 0.08), (6.8, 2.3, -0.1), (0.8, 0.1, 0.02)),
                                  shape("Pole", "Cylinder", (0.5, 0.5, 0.5), (6.8, 1.0, 0), (0.12, 2.0, 0.12))]))

    # The finish with its parking area, camera and welcome scenery.
    fin_s = L - 12
    fp, fyaw = road.at(fin_s)
    finish = obj("FinishPoint", fp, (0, fyaw, 0), tag="Finish", active=False, components=[
        {"type": "BoxCollider", "isTrigger": True, "size": [12, 6, 3], "center": [0, 2.5, 0]},
        {"type": "FinishPoint", "finishPointObjects": root + "/FinishObjects",
         "finishPointCamera": root + "/FinishObjects/FinishCamera", "parkArea": root + "/ParkArea"}])
    children.append(finish)
    park = [shape("Line%d" % i, "Box", (1.0, 0.85, 0.1), (x, 0.06, 0), (0.25, 0.05, 6.0), unlit=True)
            for i, x in enumerate((-3.0, 3.0))]
    park.append(shape("Stop", "Box", (1.0, 0.85, 0.1), (0, 0.06, 3.0), (6.2, 0.05, 0.25), unlit=True))
    park.append(shape("P", "Box", (0.15, 0.35, 0.8), (5.5, 2.2, 2.5), (0.1, 1.6, 1.6)))
    park.append(shape("PPole", "Cylinder", (0.6, 0.6, 0.6), (5.5, 0.9, 2.5), (0.12, 1.8, 0.12)))
    children.append(obj("ParkArea", [fp[0], fp[1], fp[2]], (0, fyaw, 0), children=park))
    yr = math.radians(fyaw)
    fwd, right = (math.sin(yr), math.cos(yr)), (math.cos(yr), -math.sin(yr))
    cam_p = [fp[0] + fwd[0] * 6.5 + right[0] * 3.5, fp[1] + 2.6, fp[2] + fwd[1] * 6.5 + right[1] * 3.5]
    arch_p = [fp[0] + fwd[0] * 8, fp[1], fp[2] + fwd[1] * 8]
    fin_children = [
        obj("FinishCamera", cam_p, look(cam_p, [fp[0], fp[1] + 1, fp[2]]), components=[
            {"type": "Camera", "fieldOfView": 55},
            {"type": "CutSceneCameraEvent"},
            {"type": "Timeline", "events": [{"time": 5.0, "call": call(root + "/FinishObjects/FinishCamera",
                                                                      "CutSceneCameraEvent", "OnCamera1_End")}]},
            {"type": "ShotSubject", "subject": root + "/FinishObjects/ParkedJeep", "bounds": list(JEEP_BOUNDS)}],
            children=[confetti("Confetti")]),
        obj("ParkedJeep", [fp[0], fp[1], fp[2]], (0, fyaw, 0)),
        finish_arch("Arch", arch_p, fyaw),
        obj("Rangers", [fp[0] + right[0] * 6, fp[1], fp[2] + right[1] * 6], (0, fyaw - 90, 0), children=[
            rider_static("Ranger1", (0, 0, 0), (0.55, 0.5, 0.3)), rider_static("Ranger2", (1.2, 0, 0.4), (0.5, 0.45, 0.28))]),
    ]
    children.append(obj("FinishObjects", active=False, children=fin_children))

    # Trees and rocks away from the road.
    kind = c["trees"]
    trees, rocks = [], []
    tries = 0
    while len(trees) < 70 and tries < 4000:
        tries += 1
        x, z = rng.uniform(-140, 140), rng.uniform(-140, 140)
        h, d = ground_at(c, road, x, z)
        if d < 16 or flatness(c, x, z)[0] > 0 or (c["props"] == "lake" and lake_depth(x, z) > -0.1):
            continue
        k = kind if kind != "mixed" else rng.choice(["acacia", "pine", "round"])
        trees.append(tree(k, "Tree_%d" % len(trees), (x, h - 0.2, z), rng))
    while len(rocks) < 25:
        x, z = rng.uniform(-140, 140), rng.uniform(-140, 140)
        h, d = ground_at(c, road, x, z)
        if d < 10 or (c["props"] == "lake" and lake_depth(x, z) > -0.1):
            continue
        sz = rng.uniform(0.8, 2.5)
        rocks.append(shape("Rock_%d" % len(rocks), "Sphere", (0.5, 0.48, 0.45), (x, h + sz * 0.25, z),
                           (sz * 1.4, sz * 0.8, sz), rotation=(0, rng.uniform(0, 360), 0)))
    children.append(obj("Scenery", children=trees + rocks + props(c, road, rng)))
    children.append(boundary(c, road))

    # The story: the opening cutscene, the level's encounters and its end.
    sp, syaw = road.at(8)
    children.append(opening(n, road, root))
    children.extend(encounters(n, road, root, cp_s, gates, finish, lambda x, z: ground_at(c, road, x, z)[0]))
    for o in children:
        rigs.stand_on_ground(o, lambda x, z: ground_at(c, road, x, z)[0])
    add_guide_targets(n, children, road.nearest)
    children.append(waymarks(road, children, road.nearest, 8))
    children.append(level_billboards(n, root, road.at, L, lambda x, z: ground_at(c, road, x, z)[0]))
    if n == 1:
        gorillas_that_die(next(o for o in children if o["name"] == "Scenery"), root)
    if n == 1:
        next(o for o in children if o["name"] == "ParkArea")["active"] = False

    # The route the autopilot follows, and the level's air.
    route = []
    s = 0.0
    while s <= L:
        p, _ = road.at(s)
        route.append(r3(p))
        s += 4.0
    children.append(obj("Route", components=[{"type": "AutopilotRoute", "points": route, "cruiseSpeed": 42,
                                               "turnSpeed": 22}]))
    children.append(obj("Air", components=[{"type": "RenderSettings", "ambientLight": r3(c["ambient"]), "fog": True,
                                             "fogColor": r3(c["fog"]), "fogStartDistance": 70, "fogEndDistance": 320}]))
    spawn = [sp[0], sp[1] + 0.3, sp[2]]
    return obj(root, children=children), spawn, syaw, L


# --- story: the level scripts' scenes ----------------------------------------------

JEEP_BOUNDS = (2.2, 2.2, 4.6)  # the box a spawned jeep fills, for shots that frame it
JEEP_PLACES = ("JeepSpot", "ParkedJeep", "Reset")  # where the spawned jeep stands during a shot
GIRL_SHIRT, MAN_SHIRT, SOLDIER = (0.9, 0.3, 0.55), (0.25, 0.35, 0.6), (0.3, 0.36, 0.2)


def cam(path, name, p, target, length, extra=None, active=True, photo_at=None, follow=None, subject=None):
    events = [{"time": length, "call": call(path + "/" + name, "CutSceneCameraEvent", "OnCamera1_End")}]
    if photo_at is not None:
        events.insert(0, {"time": photo_at, "call": call(path + "/" + name, "CutSceneCameraEvent", "TakeScreenshot")})
    comps = [{"type": "Camera", "fieldOfView": 55}, {"type": "CutSceneCameraEvent"},
             {"type": "Timeline", "events": events + (extra or [])}]
    if subject:
        comps.append({"type": "ShotSubject", "subject": subject})
        if subject.rsplit("/", 1)[-1] in JEEP_PLACES:
            comps[-1]["bounds"] = list(JEEP_BOUNDS)
    if follow:
        comps.append({"type": "PathFollower", "points": [r3(q) for q in follow], "speed": 6, "moveOnEnable": True})
    return obj(name, p, look(p, target), components=comps, active=active)


def person(name, p, shirt, hat=None, yaw=0, active=True, comps=None, extra=None, **parts):
    return rigs.person(name, p, yaw, shirt, hat=hat, active=active, comps=comps, extra=extra, **parts)


def girl_figure(name, p, yaw=0, active=True, comps=None):
    hair = shape("Hair", "Sphere", (0.25, 0.12, 0.05), (0, 0.13, -0.06), (0.32, 0.36, 0.32))
    braid = shape("Braid", "Capsule", (0.25, 0.12, 0.05), (0, -0.05, -0.15), (0.1, 0.16, 0.1))
    skirt = shape("Skirt", "Cone", GIRL_SHIRT, (0, -0.12, 0), (0.55, 0.45, 0.5))
    return person(name, p, GIRL_SHIRT, yaw=yaw, active=active, comps=comps, extra_head=[hair, braid],
                  extra_pelvis=[skirt])


def jeep_model(name, n, p, yaw, active=False):
    _, body, trim, roof = JEEPS[n][0], JEEPS[n][1], JEEPS[n][2], JEEPS[n][8]
    return obj(name, p, (0, yaw, 0), active=active, children=jeep_look(body, trim, roof) + parked_wheels())


def overlay(name, order, children, active=True):
    """A screen-sized canvas of its own: a cutscene's controls and texts draw over the world."""
    return obj(name, active=active, components=[{"type": "Canvas", "sortingOrder": order}, rect((0, 0), (1, 1), size=(0, 0))],
               children=children)


def skip_button(path, component, hook, name="Skip"):
    """The cutscene's skip control, top right where the HUD's buttons stand while driving."""
    return overlay(name, 15, [button("Button", "SKIP  >>", [call(path, component, hook)], (1, 1), (1, 1), (-120, -50),
                                     (200, 70), color=(0.1, 0.1, 0.1, 0.75), font=28)], active=False)


def story_text(name, text, active=True, anchor=(0.5, 0.55)):
    """A line of the story over the world, on a dark band so it reads against sky and sand."""
    return overlay(name, 12, [panel("Band", (0, 0, 0, 0.55), anchor, anchor, (0, 0), (900, 90), children=[
        label("Text", text, (0, 0), (1, 1), size=(0, 0), font=36, color=(1, 0.92, 0.6))])], active=active)


def volume(size=(14, 6, 2)):
    return {"type": "BoxCollider", "isTrigger": True, "size": list(size), "center": [0, size[1] / 2.0, 0]}


STORY_REACH = 15  # half the width of a story trigger across the road, where the road leaves room


def story_volume(road, p, yaw, depth=2):
    """A story trigger across the road at p: wide enough that a jeep cutting the inside of the bend still
    drives into it, yet never reaching across another stretch of the same road."""
    _, s = road.nearest(p[0], p[2])
    yr = math.radians(yaw)

    def clear(half):
        for t in range(-half, half + 1):
            x, z = p[0] + math.cos(yr) * t, p[2] - math.sin(yr) * t
            for (px, pz), ps in zip(road.xz[::2], road.s[::2]):
                if abs(ps - s) > 30 and math.hypot(px - x, pz - z) < ROAD_HALF + 3:
                    return False
        return True

    half = STORY_REACH
    while half > 7 and not clear(half):
        half -= 1
    return volume((2 * half, 6, depth))


def confetti(name):
    """A burst of paper in front of the finish camera; the finish hides it after a few seconds."""
    rng = random.Random(7)
    colors = [(1.0, 0.35, 0.55), (1.0, 0.85, 0.2), (0.3, 0.75, 1.0), (0.5, 0.95, 0.4), (1.0, 0.55, 0.15)]
    pieces = [shape("Piece_%d" % k, "Box", colors[k % len(colors)],
                    (rng.uniform(-2.6, 2.6), rng.uniform(-1.2, 1.6), rng.uniform(3.5, 6.0)),
                    (0.12, 0.08, 0.01), rotation=(rng.uniform(0, 360), rng.uniform(0, 360), rng.uniform(0, 360)), unlit=True)
              for k in range(40)]
    return obj(name, children=pieces)


def balloon(color, p):
    """A hot-air balloon over the finish: envelope, basket and the ropes between."""
    x, y, z = p
    return obj("Balloon", (x, y, z), children=[
        shape("Envelope", "Sphere", color, (0, 1.6, 0), (2.6, 3.0, 2.6)),
        shape("Band", "Cylinder", (0.95, 0.9, 0.8), (0, 1.2, 0), (2.5, 0.3, 2.5)),
        shape("Basket", "Box", (0.45, 0.3, 0.15), (0, -0.6, 0), (0.8, 0.6, 0.8)),
        shape("Ropes", "Cylinder", (0.3, 0.25, 0.2), (0, 0.1, 0), (0.9, 0.8, 0.9))])


def drop_off_marker(name):
    """Where the towed jeep is to be left: a parking bay and a ranger-post sign, gone once it is."""
    lines = [shape("Line%d" % i, "Box", (1.0, 0.85, 0.1), (x, 0.06, 0), (0.25, 0.05, 7.0), unlit=True)
             for i, x in enumerate((-3.2, 3.2))]
    sign = [shape("Pole", "Cylinder", (0.6, 0.6, 0.6), (-6.2, 1.3, 0), (0.15, 2.6, 0.15)),
            shape("Board", "Box", (0.2, 0.45, 0.25), (-6.2, 2.8, 0), (0.12, 1.0, 2.4)),
            shape("Stripe", "Box", (0.95, 0.85, 0.3), (-6.13, 2.8, 0), (0.02, 0.25, 2.0), unlit=True)]
    return obj(name, children=lines + sign)


def flattest(road, first, last, before=15.0, after=25.0):
    """The place between first and last whose stretch of road around it climbs least."""
    def steepest(s):
        return max(abs(road.height(s + d + 2.5) - road.height(s + d)) / 2.5 for d in range(int(-before), int(after), 2))
    return min((steepest(s), s) for s in range(int(first), int(last), 5))[1]


def frame_of(road, s):
    p, yaw = road.at(s)
    yr = math.radians(yaw)
    fwd, right = (math.sin(yr), math.cos(yr)), (math.cos(yr), -math.sin(yr))

    def at(ahead, side, up=0.0):
        return [p[0] + fwd[0] * ahead + right[0] * side, p[1] + up, p[2] + fwd[1] * ahead + right[1] * side]
    return p, yaw, at


def opening(n, road, root):
    """The level's opening cutscene, active in the template."""
    path = root + "/Opening"
    p, yaw, at = frame_of(road, 8)
    car_models = [jeep_model("Car_%d" % k, k, at(3, 4), yaw) for k in range(len(JEEPS))]
    planning = obj("Planning", children=[person("Ranger_%d" % k, at(4 + k, 7), (0.55, 0.5, 0.3), (0.55, 0.45, 0.3), yaw - 90)
                                         for k in range(3)])
    walking = obj("Walking", active=False, children=[
        person("Ranger_%d" % k, at(3 + k, 6), (0.55, 0.5, 0.3), (0.55, 0.45, 0.3), yaw - 90,
               comps=[{"type": "PathFollower", "points": [r3(at(3 + k, 6)), r3(at(3 + k, 2.5))], "speed": 1.2,
                       "moveOnEnable": True}]) for k in range(3)])
    # The jeep the game spawns stands here, at the level's start.
    jeep_spot = obj("JeepSpot", at(0, 0))
    planning_shot = lambda name, active=True, extra=None: cam(path, name, at(8.0, 3.2, 1.9), at(5, 7, 1.1), 3.0,
                                                               active=active, extra=extra, subject=path + "/Planning")
    jeep_shot = lambda name, subject: cam(path, name, at(6.5, -3, 2.0), at(0.5, 0.5, 0.9), 3.0, active=False,
                                          subject=path + "/" + subject)
    skip_path = path + "/Skip"
    if n == 0:
        kids = [planning_shot("Cam1", extra=[{"time": 1.5, "call": call(path + "/Cam1", "CutSceneCameraEvent", "EnbaleObjects")}]),
                cam(path, "Cam2", at(9, 0.5, 2.0), at(3, 4, 0.9), 3.0, active=False, subject=path + "/Car_0"),
                planning, walking, obj("Music", active=False, components=[
                    {"type": "AudioSource", "clip": {"name": "cutsceneMusic", "length": 12.63}, "loop": True, "volume": 0.5}]),
                skip_button(path, "Level1StartCutScene", "WatchVideoToSkipIntro")] + car_models
        comp = {"type": "Level1StartCutScene", "camera1": path + "/Cam1", "camera2": path + "/Cam2",
                "PlaningCharaters": path + "/Planning", "MovingToJeepCharacters": path + "/Walking",
                "cutSceneMusic": path + "/Music", "SkipButton": skip_path,
                "PlayrCars": [path + "/Car_%d" % k for k in range(len(JEEPS))]}
    elif n == 1:
        kids = [planning_shot("Cam1"), jeep_shot("Cam2", "JeepSpot"), jeep_spot,
                planning, walking, skip_button(path, "Level2Start", "WatchVideoToSkipIntro")]
        comp = {"type": "Level2Start", "camera1": path + "/Cam1", "camera2": path + "/Cam2",
                "PlaningCharaters": path + "/Planning", "MovingToJeepCharacters": path + "/Walking", "SkipButton": skip_path}
    elif n == 2:
        kids = [planning_shot("Cam1"), jeep_shot("Cam2", "JeepSpot"), jeep_spot,
                planning, person("Traveller", at(2, 3), (0.8, 0.6, 0.2), (0.9, 0.85, 0.7), yaw - 90, active=False),
                skip_button(path, "Level3StartCutScene", "WatchVideoToSkipIntro")]
        comp = {"type": "Level3StartCutScene", "cam1": path + "/Cam1", "cam2": path + "/Cam2",
                "travlingCharacter": path + "/Traveller", "SkipButton": skip_path}
    elif n == 3:
        # The rangers and the jeep from all sides, then the helicopter, which comes in for the last shot.
        spots = [(at(8.0, 3.2, 1.9), at(5, 7, 1.1), "Planning"), (at(6.5, -3, 2.0), at(0.5, 0.5, 0.9), "JeepSpot"),
                 (at(1.5, 4, 1.8), at(5, 7, 1.1), "Planning"), (at(-6.5, 2.5, 3.0), at(0.5, 0, 0.9), "JeepSpot"),
                 (at(7, 1.5, 4.5), at(0, 0, 0.8), "JeepSpot"), (at(12, 13, 15), at(20, 20, 18), "Heli")]
        shots = [cam(path + "/Cams", "Shot_%d" % k, spot, target, 2.5, active=(k == 0), subject=path + "/" + subject)
                 for k, (spot, target, subject) in enumerate(spots)]
        heli = helicopter("Heli", at(20, 20, 18), active=False)
        kids = [obj("Cams", children=shots), heli, planning, jeep_spot,
                story_text("StartText", "Army Hills: the road to the border post"),
                skip_button(path, "Level4StartCutScene", "WatchVideoToSkipIntro")]
        comp = {"type": "Level4StartCutScene", "startCutSceneCameras": [path + "/Cams/Shot_%d" % k for k in range(6)],
                "allCams": path + "/Cams", "heli": path + "/Heli", "startText": path + "/StartText", "SkipButton": skip_path}
    else:
        kids = [cam(path, "Cam1", at(-7.5, 1.6, 2.7), at(0, 0, 0.9), 4.0, follow=[at(-7.5, 1.6, 2.7), at(-4.8, 0.9, 2.1)],
                    subject=path + "/JeepSpot"),
                planning, jeep_spot, skip_button(path, "Level5StartCutscene", "WatchVideoToSkipIntro")]
        comp = {"type": "Level5StartCutscene", "SkipButton": skip_path}
    return obj("Opening", components=[comp], children=kids)


def gorillas_that_die(scenery, root):
    for g in scenery["children"]:
        if g["name"].startswith("Gorilla_"):
            g["tag"] = "Gorila"
            g["components"] = [volume((3, 3, 3))] + g["components"] + [
                {"type": "GorrilaDeath", "animation": root + "/Scenery/" + g["name"], "deathAnim": "Fall"}]


def helicopter(name, p, active=True, sound=False):
    comps = [{"type": "AudioSource", "loop": True, "playOnAwake": True, "clip": {"name": "helicopter", "length": 2.0}}] \
        if sound else None
    # The park's orange rescue helicopter: it stands out from the hills it lands on.
    paint, dark, glass = (0.85, 0.3, 0.1), (0.12, 0.12, 0.12), (0.55, 0.75, 0.9, 0.55)
    blades = [shape("Blade%d" % k, "Box", dark, (0, 0.05, 0), (10.5, 0.05, 0.35), rotation=(0, 90 * k, 0))
              for k in range(2)]
    tail_blades = [shape("Blade%d" % k, "Box", dark, (0, 0, 0), (0.04, 1.7, 0.16), rotation=(90 * k, 0, 0))
                   for k in range(2)]
    skids = []
    for side in (-1, 1):
        tag = "L" if side < 0 else "R"
        skids.append(shape("Skid" + tag, "Box", dark, (0.95 * side, -1.3, 0.1), (0.1, 0.1, 3.4)))
        for z in (-0.8, 0.9):
            skids.append(shape("Strut%s%d" % (tag, 0 if z < 0 else 1), "Box", dark, (0.8 * side, -1.0, z), (0.08, 0.6, 0.08)))
    return rigs.with_rotor_spin(obj(name, p, active=active, components=comps, children=[
        shape("Cabin", "Sphere", paint, (0, 0, 0), (2.3, 2.1, 3.8)),
        shape("Cockpit", "Sphere", glass, (0, 0.25, 1.15), (1.9, 1.5, 1.7)),
        shape("Engine", "Box", paint, (0, 1.0, -0.6), (1.2, 0.5, 1.6)),
        shape("Tail", "Box", paint, (0, 0.35, -3.9), (0.42, 0.42, 4.4)),
        shape("Fin", "Box", paint, (0, 1.05, -5.85), (0.1, 1.4, 0.7), rotation=(-15, 0, 0)),
        shape("Stabiliser", "Box", paint, (0, 0.4, -5.4), (1.8, 0.07, 0.45)),
        shape("Star", "Cylinder", (0.95, 0.95, 0.9), (1.12, 0.1, -0.4), (0.6, 0.02, 0.6), rotation=(0, 0, 90)),
        obj("MainRotor", (0, 1.45, -0.3), children=[
            shape("Mast", "Cylinder", dark, (0, -0.1, 0), (0.18, 0.3, 0.18)),
            shape("Hub", "Cylinder", dark, (0, 0.05, 0), (0.5, 0.14, 0.5))] + blades),
        obj("TailRotor", (0.28, 1.1, -5.95), children=[
            shape("Hub", "Cylinder", dark, (0, 0, 0), (0.2, 0.12, 0.2), rotation=(0, 0, 90))] + tail_blades),
    ] + skids))


def landed(heli, yaw):
    """A helicopter set down on the track ahead of the jeep, turned so the shot sees its side."""
    heli["rotation"] = [0, round(yaw, 2), 0]
    return heli


def jerrycan(name, p, yaw=0, color=(0.32, 0.38, 0.2)):
    return obj(name, p, (0, yaw, 0), children=[
        shape("Can", "Box", color, (0, 0.23, 0), (0.17, 0.45, 0.34)),
        shape("Rib", "Box", color, (0, 0.23, 0), (0.19, 0.3, 0.05)),
        shape("Handle", "Box", (0.2, 0.2, 0.2), (0, 0.49, -0.06), (0.05, 0.06, 0.2)),
        shape("Spout", "Cylinder", (0.2, 0.2, 0.2), (0, 0.5, 0.11), (0.07, 0.08, 0.07))])


def sandbag_wall(name, p, length, yaw=0, rows=2):
    """Sandbags laid in courses, each course half a bag along from the last."""
    bags = []
    count = max(1, int(length / 0.62))
    for r in range(rows):
        for k in range(count - (r % 2)):
            x = -length / 2 + 0.31 + k * 0.62 + (0.31 if r % 2 else 0)
            bags.append(shape("Bag%d_%d" % (r, k), "Sphere", (0.66, 0.6, 0.44), (x, 0.18 + r * 0.3, 0), (0.6, 0.34, 0.42)))
    return obj(name, p, (0, yaw, 0), children=bags)


def flag_mast(name, p, flag_colors, height=5.0):
    """A mast with a flag of horizontal bands, top band first."""
    bands = [shape("Band%d" % k, "Box", col, (0.65, height - 0.25 - k * 0.28, 0), (1.2, 0.28, 0.03))
             for k, col in enumerate(flag_colors)]
    return obj(name, p, children=[shape("Mast", "Cylinder", (0.75, 0.75, 0.75), (0, height / 2, 0), (0.09, height, 0.09)),
                                  shape("Knob", "Sphere", (0.85, 0.75, 0.3), (0, height + 0.05, 0), (0.15, 0.15, 0.15))]
               + bands)


ARMY_FLAG = [(0.2, 0.45, 0.2), (0.95, 0.85, 0.2), (0.75, 0.15, 0.1)]
PARK_FLAG = [(0.15, 0.45, 0.2), (0.95, 0.95, 0.9), (0.15, 0.45, 0.2)]


def guard_hut(name, p, size=3.0, yaw=0):
    """A checkpoint hut: walls with a dark window band towards the road (-x) and a flat overhanging roof."""
    h = size * 0.85
    wall, roof, glass = (0.66, 0.3, 0.2), (0.25, 0.3, 0.2), (0.2, 0.28, 0.35)  # brick, so it stands off the hills
    return obj(name, p, (0, yaw, 0), children=[
        shape("Walls", "Box", wall, (0, h / 2, 0), (size, h, size)),
        shape("Band", "Box", (0.3, 0.36, 0.22), (0, 0.3, 0), (size + 0.02, 0.6, size + 0.02)),
        shape("Window", "Box", glass, (-size / 2 - 0.01, h * 0.62, 0), (0.03, h * 0.3, size * 0.7)),
        shape("SideWindow", "Box", glass, (0, h * 0.62, -size / 2 - 0.01), (size * 0.5, h * 0.3, 0.03)),
        shape("Door", "Box", (0.3, 0.25, 0.15), (0, h * 0.4, size / 2 + 0.01), (size * 0.3, h * 0.8, 0.03)),
        shape("Roof", "Box", roof, (0, h + 0.12, 0), (size + 0.6, 0.24, size + 0.6))])


def barrier_gate(name, p, span, comps=None):
    """A red-and-white arm across the road on a post at -x, its counterweight behind the post; the arm
    pivots at "Arm" so it can swing up."""
    post_x = -span / 2 - 0.6
    stripes = [shape("Stripe%d" % k, "Box", (0.85, 0.12, 0.1) if k % 2 == 0 else (0.95, 0.95, 0.95),
                     (0.6 + k * 1.0 + 0.5, 0, 0), (1.0, 0.22, 0.18)) for k in range(int(span) + 1)]
    return obj(name, p, components=comps, children=[
        shape("Post", "Box", (0.85, 0.85, 0.8), (post_x, 0.6, 0), (0.45, 1.2, 0.45)),
        shape("Cap", "Box", (0.85, 0.12, 0.1), (post_x, 1.25, 0), (0.5, 0.1, 0.5)),
        obj("Arm", (post_x, 1.1, 0), children=stripes + [
            shape("Weight", "Box", (0.25, 0.25, 0.25), (-0.6, 0, 0), (0.7, 0.35, 0.3))]),
        shape("Rest", "Box", (0.85, 0.85, 0.8), (span / 2 + 0.4, 0.5, 0), (0.25, 1.0, 0.25)),
        shape("RestFork", "Box", (0.85, 0.12, 0.1), (span / 2 + 0.4, 1.0, 0), (0.35, 0.1, 0.25)),
        shape("StopSign", "Cylinder", (0.85, 0.12, 0.1), (post_x - 0.6, 1.9, 0), (0.8, 0.04, 0.8), rotation=(90, 0, 0)),
        shape("StopBand", "Box", (0.95, 0.95, 0.95), (post_x - 0.6, 1.9, -0.03), (0.55, 0.14, 0.02)),
        shape("SignPole", "Cylinder", (0.6, 0.6, 0.6), (post_x - 0.6, 0.8, 0.03), (0.07, 1.6, 0.07))])


def ranger_post(name, p, yaw=0):
    """The park rangers' post: a timber hut with a pitched tin roof, a porch, a water tank and the park flag."""
    wood, tin, dark = (0.58, 0.4, 0.24), (0.3, 0.45, 0.32), (0.3, 0.2, 0.12)
    parts = [shape("Walls", "Box", wood, (0, 1.3, 0), (5, 2.6, 4)),
             shape("Base", "Box", (0.45, 0.42, 0.38), (0, 0.15, 0), (5.3, 0.3, 4.3))]
    for side in (-1, 1):
        parts.append(shape("Roof%s" % ("L" if side < 0 else "R"), "Box", tin, (1.45 * side, 3.15, 0), (3.4, 0.12, 5.2),
                           rotation=(0, 0, -28 * side)))
    parts += [shape("Gable", "Box", wood, (0, 3.0, 0), (3.8, 0.7, 3.9)),
              shape("Door", "Box", dark, (0.8, 1.0, 2.02), (1.0, 2.0, 0.05)),
              shape("Window", "Box", (0.25, 0.32, 0.38), (-1.3, 1.5, 2.02), (1.3, 0.8, 0.05)),
              shape("Porch", "Box", wood, (0, 0.2, 3.0), (5, 0.12, 2.0)),
              shape("PorchRoof", "Box", tin, (0, 2.7, 3.1), (5.2, 0.1, 2.2), rotation=(12, 0, 0)),
              shape("PostL", "Cylinder", dark, (-2.3, 1.4, 3.9), (0.14, 2.6, 0.14)),
              shape("PostR", "Cylinder", dark, (2.3, 1.4, 3.9), (0.14, 2.6, 0.14)),
              shape("Sign", "Box", (0.15, 0.4, 0.2), (0, 2.35, 4.02), (2.6, 0.5, 0.06)),
              shape("SignText", "Box", (0.95, 0.9, 0.75), (0, 2.35, 4.06), (2.2, 0.12, 0.02), unlit=True),
              shape("Tank", "Cylinder", (0.35, 0.38, 0.4), (3.6, 3.4, -1.2), (1.4, 1.3, 1.4)),
              shape("TankStand", "Box", dark, (3.6, 1.4, -1.2), (1.1, 2.8, 1.1))]
    return obj(name, p, (0, yaw, 0), children=parts + [flag_mast("Flag", (-3.4, 0, 2.6), PARK_FLAG, 5.5)])


def smoke(name, p):
    """Grey puffs rising from a broken-down engine, growing as they climb."""
    puffs = [shape("Puff%d" % k, "Sphere", (0.45, 0.45, 0.45, 0.75 - k * 0.1), (0.15 * k, 0.5 + k * 0.55, 0.2 * k),
                   [0.5 + k * 0.3] * 3) for k in range(5)]
    return obj(name, p, children=puffs)


def finish_arch(name, p, yaw):
    """The park gate at the end of a course: log posts, a beam with the welcome board, flags and bunting."""
    log, beam = (0.45, 0.3, 0.18), (0.38, 0.25, 0.15)
    bunting = [shape("Pennant%d" % k, "Cone", [(0.9, 0.2, 0.2), (0.95, 0.8, 0.2), (0.2, 0.5, 0.85)][k % 3],
                     (-6 + k * 1.0, 5.35, 0.1), (0.5, 0.6, 0.05), rotation=(180, 0, 0)) for k in range(13)]
    return obj(name, p, (0, yaw, 0), children=[
        shape("ArchL", "Cylinder", log, (-7, 3, 0), (0.8, 6, 0.8)),
        shape("ArchR", "Cylinder", log, (7, 3, 0), (0.8, 6, 0.8)),
        shape("ArchTop", "Box", beam, (0, 6.2, 0), (15.6, 0.8, 0.8)),
        shape("Board", "Box", (0.2, 0.42, 0.22), (0, 7.15, 0), (9.4, 1.3, 0.15)),
        shape("Sign", "Box", (0.95, 0.85, 0.2), (0, 7.15, -0.1), (8.6, 0.7, 0.05), unlit=True),
        shape("FootL", "Sphere", (0.5, 0.48, 0.45), (-7, 0.2, 0), (1.6, 0.8, 1.6)),
        shape("FootR", "Sphere", (0.5, 0.48, 0.45), (7, 0.2, 0), (1.6, 0.8, 1.6)),
        flag_mast("FlagL", (-7, 6.6, 0), PARK_FLAG, 2.2), flag_mast("FlagR", (7, 6.6, 0), PARK_FLAG, 2.2)] + bunting)


def encounters(n, road, root, cp_s, gates, finish, ground):
    """The level's encounter scenes; may re-chain checkpoints and replace the finish.
    ground(x, z) is the terrain's height, for whatever stands off the road."""
    L = road.length
    out = []
    if n == 0:
        s = (cp_s[0] + cp_s[1]) / 2
        p, yaw, at = frame_of(road, s)
        g = root + "/Girl"
        # The cameras stand in the girl's own space, beside her jeep and on her walk to ours.
        shots = [((1.5, 2.4, 5.0), (6.8, 1.0, 11.5), "Props/GirlJeep"), ((3.0, 1.6, 6.0), (5.5, 1.1, 8.5), "Figure"),
                 ((4.6, 1.6, 13.9), (6.8, 0.9, 11.4), "Props"), ((3.5, 2.2, 10.5), (0.0, 1.0, 4.5), "Reset")]
        cams = [cam(g + "/Cams", "Cam_%d" % k, spot, target, 2.0, active=(k == 0), photo_at=(1.0 if k == 2 else None),
                    subject=g + "/" + subject) for k, (spot, target, subject) in enumerate(shots)]
        out.append(obj("Girl", p, (0, yaw, 0), tag="HelpGirl", components=[story_volume(road, p, yaw), {
            "type": "HelpGirl", "pathFollower": g + "/Figure", "girlAimator": g + "/Figure", "CutsceneCameras": g + "/Cams",
            "cutSceneObjects": g + "/Props", "checkPointsAfterTochain": root + "/TowMarkers", "DeAttachPoint": root + "/DropOff",
            "playerResetPoint": g + "/Reset", "SkipButton": g + "/Skip",
            "cutsceneCameras": [g + "/Cams/Cam_%d" % k for k in range(4)]}], children=[
            girl_figure("Figure", (5.5, 0, 8.5), comps=[
                {"type": "PathFollower", "enabled": False, "points": [[5.5, 0, 8.5], [2.5, 0, 7.6]], "speed": 1.0,
                 "onPathEnd": [call(g, "HelpGirl", "StopGirWalk")]},
                {"type": "Animator", "parameters": [{"name": "idle"}, {"name": "walk"}]}]),
            obj("Cams", active=False, children=cams),
            obj("Props", children=[jeep_model("GirlJeep", GIRL_JEEP, (6.8, 0, 11.5), 20, active=True),
                                   smoke("Smoke", (7.4, 1.3, 12.6))]),
            obj("Reset", (0, 0.3, 6)), skip_button(g, "HelpGirl", "WatchVideoToSkipIntro")]))
        # The chain breaks at the girl: the towing stretch has its own gate, shown when the tow
        # begins, and the gates after the drop-off lead on to the finish.
        gates[0]["components"][1]["nextPoint"] = None
        tow, after = gates[1:2], gates[2:]
        del gates[1:]
        tow[0]["active"] = True
        tow[0]["components"][1]["nextPoint"] = None
        for k, gate in enumerate(after):
            gate["active"] = k == 0
            gate["components"][1]["nextPoint"] = (root + "/AfterDropOff/" + after[k + 1]["name"]) if k + 1 < len(after) \
                else root + "/FinishPoint"
        out.append(obj("TowMarkers", active=False, children=tow))
        out.append(obj("AfterDropOff", active=False, children=after))
        s2 = (cp_s[1] + cp_s[2]) / 2
        p, yaw, at = frame_of(road, s2)
        d = root + "/DropOff"
        out.append(obj("DropOff", p, (0, yaw, 0), tag="DeAttach", active=False, components=[story_volume(road, p, yaw), {
            "type": "DeAttachPoint", "FinishPoint": d + "/Marker", "girlJeep": d + "/StayArea/GirlJeep",
            "GirlAtStaArea": d + "/StayArea/Girl", "thankYou": d + "/ThankYou", "checkPointsAfterStayArea": root + "/AfterDropOff"}],
            children=[obj("StayArea", (9, 0, 0), children=[
                ranger_post("Hut", (6, 0, 0), -90),
                jeep_model("GirlJeep", GIRL_JEEP, (0, 0, 0), 0), girl_figure("Girl", (2, 0, 3), active=False)]),
                story_text("ThankYou", "Thank you for the tow!", active=False), drop_off_marker("Marker")]))
    elif n == 1:
        for k, s in enumerate((cp_s[0] + 30, cp_s[1] + 30)):
            p, yaw, at = frame_of(road, s)
            line = story_text("Text", ["Gorillas live in this forest.", "Careful: the big one is near."][k], active=False)
            line["components"].append({"type": "HideObject", "timeToHide": 5})
            out.append(obj("TextPoint_%d" % k, p, (0, yaw, 0), tag="SmallBander", children=[line],
                components=[story_volume(road, p, yaw), {"type": "EnableText", "enabled": False, "timeToEnable": 0.5,
                                        "cutSceneText": root + "/TextPoint_%d/Text" % k}]))
        s = (cp_s[1] + cp_s[2]) / 2
        p, yaw, at = frame_of(road, s)
        e = root + "/BigGorilla"
        # The gorilla walks up close to the stopped jeep; its walk follows the ground, not the trigger's height.
        walk = [at(ahead, side) for ahead, side in ((16, -5), (13, -1.5), (11, 1))]
        walk = [[q[0], ground(q[0], q[2]), q[2]] for q in walk]
        big = rigs.gorilla("Big", walk[0], yaw + 60, scale=(2.0, 2.0, 2.0), clip_name="Walk", comps=[
            {"type": "PathFollower", "points": [r3(q) for q in walk], "speed": 1, "moveOnEnable": True}, {"type": "PathStride"},
            {"type": "GorrilaCutScene", "animation": e + "/Scene/Big", "animNames": ["Walk", "Roar", "ChestBeat"]}])
        scene = obj("Scene", active=False, components=[{"type": "Timeline", "events": [
            {"time": 29.0, "call": call(e, "EnableGorrila", "ActivatePlayer")}]}], children=[
            cam(e + "/Scene", "GorillaCam", at(6.8, 0.5, 2.9), at(13, -0.9, 2.4), 60.0, subject=e + "/Scene/Big"), big])
        out.append(obj("BigGorilla", components=[{"type": "EnableGorrila", "gorrila": e + "/Scene"}], children=[
            scene, obj("Bander", p, (0, yaw, 0), tag="Bander", components=[story_volume(road, p, yaw)])]))
        finish["components"] = [volume((12, 6, 3))]
        finish["children"] = [obj("AssignFinish", components=[{"type": "Timeline", "events": [
            {"time": 0.0, "call": call(root + "/LevelEnd", "Level_2", "AssignFinishPoint")}]}])]
        p, yaw, at = frame_of(road, L - 12)
        le = root + "/LevelEnd"
        out.append(obj("LevelEnd", components=[{"type": "Level_2", "levelStartCutscene": root + "/Opening",
            "levelEndCutScene": le + "/Props", "cam1": le + "/Cam1", "cam2": le + "/Cam2", "cam3": le + "/Cam3",
            "parkingPoint": root + "/ParkArea"}, {"type": "Level2End"}], children=[
            obj("Props", active=False, children=[person("Ranger", at(2, 5), (0.55, 0.5, 0.3), (0.55, 0.45, 0.3), yaw - 90)]),
            obj("ParkedJeep", at(-1.5, 0)),
            cam(le, "Cam1", at(5.5, 4, 2.4), at(-1.5, 0, 1), 2.5, active=False, subject=le + "/ParkedJeep"),
            cam(le, "Cam2", at(-7.5, -3.5, 2.2), at(-1.5, 0, 1), 2.5, active=False, subject=le + "/ParkedJeep"),
            cam(le, "Cam3", at(4.5, 3.0, 1.7), at(2, 5, 1.1), 2.5, active=False, subject=le + "/Props")]))
    elif n == 2:
        s = (cp_s[0] + cp_s[1]) / 2
        p, yaw, at = frame_of(road, s)
        x = root + "/Crossing"
        herd = obj("Herd", at(16, -7), components=[
            {"type": "Animation", "enabled": False, "library": "Clips/GiraffeHerd", "clip": "Walk", "crossFade": 0.6},
            {"type": "PathFollower", "points": [r3(at(16, -7)), r3(at(16, 0)), r3(at(18, 12))], "speed": 4,
             "onPathEnd": [call(x, "GiraffaCross", "GiraffaStop")]}, {"type": "PathStride"}],
            children=[animal("giraffe", "Giraffe_%d" % k, (k * 2.5 - 2.5, 0, -k * 3.0), 0) for k in range(3)])  # facing the way the herd walks
        out.append(obj("Crossing", p, (0, yaw, 0), tag="Giraffa", active=False, components=[story_volume(road, p, yaw), {
            "type": "GiraffaCross", "giraffaAnims": x + "/Herd", "pathFollower": x + "/Herd",
            "endpoint": root + "/AfterCrossing", "giraffaCam": x + "/GiraffeCam"}], children=[
            cam(x, "GiraffeCam", (-4.5, 2.2, 10), (-2.5, 2.5, 16), 14.0, active=False, photo_at=2.0,
                subject=root + "/HerdRoot/Herd")]))
        # The herd walks in the level's space, not the trigger's.
        out.append(obj("HerdRoot", children=[herd]))
        out[-2]["components"][1]["giraffaAnims"] = root + "/HerdRoot/Herd"
        out[-2]["components"][1]["pathFollower"] = root + "/HerdRoot/Herd"
        herd["components"][1]["onPathEnd"] = [call(x, "GiraffaCross", "GiraffaStop")]
        gates[0]["components"][1]["nextPoint"] = x
        for o in out:
            if o["name"] == "Crossing":
                o["components"][1]["endpoint"] = root + "/Checkpoints/Checkpoint_1"
        rest = root + "/FinishPoint"
        p, yaw, at = frame_of(road, L - 12)
        finish.setdefault("children", []).append(
                           obj("LevelEnd", components=[{"type": "Level3End", "levelEndCutScene": rest + "/LevelEnd/Props",
                               "cam1": rest + "/LevelEnd/Cam1", "cam2": rest + "/LevelEnd/Cam2", "cam3": rest + "/LevelEnd/Cam3",
                               "cam1_Objects": rest + "/LevelEnd/Cam1Objects", "cam2_Objects": rest + "/LevelEnd/Cam2Objects",
                               "cam3_Lfit1": rest + "/LevelEnd/Lift1", "cam3_Lfit2": rest + "/LevelEnd/Lift2",
                               "parkingPoint": root + "/ParkArea"}], children=[
                               obj("Props", active=False, children=[person("Ranger", (2, 0, 5), (0.55, 0.5, 0.3), None, -90)]),
                               cam(rest + "/LevelEnd", "Cam1", (4.5, 2.5, 4), (10, 2.5, 10), 2.5, active=False,
                                   subject=rest + "/LevelEnd/Cam1Objects"),
                               cam(rest + "/LevelEnd", "Cam2", (2.7, 1.6, -3.0), (4, 1.0, -5), 2.5, active=False,
                                   subject=rest + "/LevelEnd/Cam2Objects"),
                               cam(rest + "/LevelEnd", "Cam3", (1.5, 4.5, 1.5), (5, 6.5, 5), 2.5, active=False,
                                   subject=rest + "/LevelEnd/Lift1"),
                               obj("Cam1Objects", children=[animal("giraffe", "Giraffe", (10, 0, 10), 0)]),
                               obj("Cam2Objects", active=False, children=[person("Guide", (4, 0, -5), (0.3, 0.5, 0.6))]),
                               obj("Lift1", active=False, children=[balloon((0.9, 0.2, 0.2), (5, 6, 5))]),
                               obj("Lift2", active=False, children=[balloon((0.2, 0.4, 0.9), (-5, 6, 5))])]))
        finish["components"] = [volume((12, 6, 3))]
    elif n == 3:
        k = max(1, len(cp_s) // 2 - 1)
        s = (cp_s[k] + cp_s[k + 1]) / 2
        p, yaw, at = frame_of(road, s)
        a = root + "/CheckPost"
        # The barrier, the soldier coming out of his booth, the booth, and the barrier rising.
        spots = [((-7, 2.2, 12.5), (0, 1.2, 14), 2.0, "Gate"), ((5.6, 1.6, 8.3), (8, 1.1, 10), 2.5, "Soldier"),
                 ((6.3, 1.8, 9.9), (8.0, 1.4, 13.0), 2.5, "Booth"), ((-3, 3, 6), (0, 1.2, 14), 8.0, "Gate")]
        shots = [cam(a + "/Cams", "Shot_%d" % i, spot, target, ln, active=(i == 0), photo_at=(1.0 if i == 2 else None),
                     subject=a + "/" + subject) for i, (spot, target, ln, subject) in enumerate(spots)]
        out.append(obj("CheckPost", p, (0, yaw, 0), tag="Army", active=False, components=[story_volume(road, p, yaw), {
            "type": "ArmyCheckPost", "armyMan": a + "/Soldier", "armyManAnimator": a + "/Soldier",
            "pathFollowerMan": a + "/Soldier", "allCutSceneCameras": a + "/Cams",
            "cutSceneCameras": [a + "/Cams/Shot_%d" % i for i in range(4)], "gateAnimator": a + "/Gate",
            "jeepResetPoint": a + "/Reset", "checkPoints": root + "/Checkpoints/Checkpoint_%d" % (k + 1)}], children=[
            person("Soldier", (8, 0, 10), SOLDIER, (0.25, 0.3, 0.15), -90, comps=[
                {"type": "Animator", "parameters": [{"name": "walk"}]},
                {"type": "PathFollower", "points": [[8, 0, 10], [2.5, 0, 10], [2.5, 0, 5]], "speed": 1.5,
                 "onPathEnd": [call(a, "ArmyCheckPost", "OnPathEnd")]}]),
            obj("Cams", active=False, children=shots),
            barrier_gate("Gate", (0, 0, 14), 10, comps=[rigs.gate_animator()]),
            obj("Booth", (8, 0, 13), children=[guard_hut("Hut", (0, 0, 0)), flag_mast("Flag", (2.2, 0, -1.2), ARMY_FLAG),
                                                sandbag_wall("Sandbags", (-2.3, 0, -1.0), 2.6, yaw=90)]),
            obj("Reset", (0, 0.3, 4))]))
        gates[k]["components"][1]["nextPoint"] = a
        s = flattest(road, L - 160, L - 70)  # the slowed jeep must not roll back into it
        p, yaw, at = frame_of(road, s)
        e = root + "/EndCutScene"
        out.append(obj("NoFuelPoint", p, (0, yaw, 0), tag="NoFuel", components=[story_volume(road, p, yaw, 3)]))
        out.append(obj("NoFuel", components=[{"type": "NoFuel", "completeCutScene": e}]))
        p2, yaw2, at2 = frame_of(road, s + 25)
        # The stranded jeep, the girl and the man talking, the helicopter set down on the track, the soldier with the fuel.
        heli_at = at2(16, 0)
        heli_at[1] = road.height(s + 25 + 16) + 1.35  # on the climbing road itself, not the height where the shots start
        spots = [((-5, 4, 2.6), (0, 0, 0.9), 2.0, "Jeep_0"), ((5.5, 2.8, 1.8), (3, 4, 1.1), 3.0, "Girl"),
                 ((12.9, -2.3, heli_at[1] - at2(0, 0)[1] + 0.3), (16, 0, heli_at[1] - at2(0, 0)[1] - 0.1), 3.0, "Helicopter"), ((3, -3.5, 1.8), (0, -6, 1.0), 3.0, "FuelSoldier")]
        end_shots = [cam(e, "Shot_%d" % i, at2(*spot), at2(*target), ln, active=(i == 0), photo_at=(1.0 if i == 2 else None),
                         subject=e + "/" + subject) for i, (spot, target, ln, subject) in enumerate(spots)]
        out.append(obj("EndCutScene", active=False, components=[{"type": "Level4End",
            "cutSceneCameras": [e + "/Shot_%d" % i for i in range(4)], "helicopter": e + "/Helicopter", "girl": e + "/Girl",
            "male": e + "/Man", "fuelCaneSoldier": e + "/FuelSoldier",
            "PlayerJeeps": [e + "/Jeep_%d" % i for i in range(len(JEEPS))]}],
            children=end_shots + [landed(helicopter("Helicopter", heli_at, active=False, sound=True), yaw2 + 150),
                girl_figure("Girl", at2(3, 4), yaw2 - 90, comps=[
                    {"type": "PathFollower", "points": [r3(at2(3, 4)), r3(at2(2, 2.0))], "speed": 1.2,
                     "onPathEnd": [call(e, "Level4End", "OnPathEnd")]},
                    {"type": "Animator", "parameters": [{"name": "talk"}]}]),
                person("Man", at2(-1, 2.5), MAN_SHIRT, (0.3, 0.3, 0.3), yaw2 + 90,
                       comps=[{"type": "Animator", "parameters": [{"name": "talk"}]}]),
                person("FuelSoldier", at2(0, -6), SOLDIER, (0.25, 0.3, 0.15), yaw2, active=False,
                       extra_hand=[jerrycan("FuelCan", (0.1, -0.2, 0), color=(0.75, 0.12, 0.08))])] +
                [obj("FuelCans", children=[jerrycan("Can%d" % k, at2(-3.2 + k * 0.45, -9.5), 90) for k in range(3)])] +
            [jeep_model("Jeep_%d" % i, i, at2(0, 0), yaw2) for i in range(len(JEEPS))]))
        finish.clear()
        finish.update(obj("FinishPoint", active=False))
        gates[-1]["components"][1]["nextPoint"] = None  # the empty tank comes next, and ends the level
    else:
        s = (cp_s[1] + cp_s[2]) / 2
        p, yaw, at = frame_of(road, s)
        m = root + "/Memories"
        frames = [obj("Frame_%d" % k, active=(k == 0), components=[
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
            {"type": "Image", "sprite": "", "color": [0.98 - 0.025 * k, 0.93, 0.84 + 0.025 * k, 1]}]) for k in range(6)]
        frames[0]["active"] = False
        ending = label("TheEnd", "Thank you for riding the trail", (0, 0.08), (1, 0.22), size=(0, 0), font=44,
                       color=(1, 1, 1, 0))
        frames[0]["children"] = frames[1:] + [ending]
        frames[0]["components"].append(rigs.slideshow(["Frame_%d" % k for k in range(1, 6)], "TheEnd",
                                                      call(m, "Memories", "MemoriesDone")))
        out.append(obj("Memories", components=[{"type": "Canvas", "sortingOrder": 5},
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, {"type": "Memories", "memoryText": m + "/Caption", "skipButton": m + "/Skip",
            "memories": [m + "/Frame_0"] + [m + "/Frame_0/Frame_%d" % k for k in range(1, 6)]}], children=[
            obj("Caption", active=False, components=[{"type": "Text", "text": "Memories of the trail"}]),
            skip_button(m, "Memories", "WatchVideoToSkipMemories"), frames[0]]))
        out.append(obj("MemoriesPoint", p, (0, yaw, 0), tag="Memories", components=[story_volume(road, p, yaw)]))
        p, yaw, at = frame_of(road, L - 12)
        out.append(obj("Final", p, (0, yaw, 0), tag="Final", active=False, components=[volume((12, 6, 3))]))
        out.append(obj("GameEnd", components=[{"type": "Level5End"}]))
        finish.clear()
        finish.update(obj("FinishPoint", active=False))
        gates[-1]["components"][1]["nextPoint"] = root + "/Final"
    return out


def rider_static(name, p, shirt):
    return obj(name, p, children=[shape("Body", "Capsule", shirt, (0, 0.9, 0), (0.5, 0.45, 0.4)),
                                  shape("Head", "Sphere", SKIN, (0, 1.75, 0), (0.38, 0.38, 0.38)),
                                  shape("Hat", "Cylinder", (0.55, 0.45, 0.3), (0, 1.95, 0), (0.55, 0.08, 0.55))])


def props(c, road, rng):
    out = []
    kind = c["props"]

    def beside(s, off):
        p, yaw = road.at(s)
        yr = math.radians(yaw)
        x, z = p[0] + math.cos(yr) * off, p[2] - math.sin(yr) * off
        h, _ = ground_at(c, road, x, z)
        return [x, h, z], yaw

    if kind == "ranger":
        p, yaw = beside(20, -16)
        out.append(ranger_post("RangerHut", p, yaw + 90))
        for k in range(5):
            p, yaw = beside(150 + k * 9, 22 + rng.uniform(-3, 3))
            out.append(animal("zebra", "Zebra_%d" % k, p, yaw + rng.uniform(60, 120)))
    elif kind == "gorillas":
        # On the road itself, a little off the line a driver takes: hitting one is a choice.
        for k, off in enumerate((0.8, -2.6, 0.0, 2.6)):
            p, yaw = beside(120 + k * 90, off)
            out.append(animal("gorilla", "Gorilla_%d" % k, p, yaw + 180))
        for k in range(30):
            p, _ = beside(rng.uniform(10, road.length - 10), rng.choice([-1, 1]) * rng.uniform(8, 11))
            out.append(shape("Bush_%d" % k, "Sphere", (0.15, 0.4, 0.15), [p[0], p[1] + 0.6, p[2]], (2.2, 1.4, 2.2), detail=True))
    elif kind == "giraffes":
        for k in range(6):
            p, yaw = beside(200 + k * 14, 26 + rng.uniform(-4, 4))
            out.append(animal("giraffe", "Giraffe_%d" % k, p, yaw + rng.uniform(-40, 40)))
        p, yaw = beside(60, -18)
        out.append(obj("WaterHole", [p[0], p[1] + 0.05, p[2]], children=[
            shape("Water", "Cylinder", (0.25, 0.45, 0.7), scale=(10, 0.1, 7))]))
    elif kind == "army":
        p, yaw = beside(road.length * 0.55, -14)
        out.append(obj("CheckPost", p, (0, yaw, 0), children=[
            guard_hut("Hut", (0, 0, 0), 4.0), flag_mast("Flag", (2.8, 0, 0), ARMY_FLAG, 6.0),
            sandbag_wall("Sandbags", (0, 0, 3), 5.0, rows=3)]))
        for k in range(3):
            p, yaw = beside(road.length * 0.3 + k * 12, 20)
            out.append(obj("Tent_%d" % k, p, (0, yaw, 0), children=[
                shape("Canvas", "Cone", (0.35, 0.4, 0.25), (0, 1.4, 0), (5, 2.8, 5))]))
    elif kind == "lake":
        out.append(shape("Lake", "Cylinder", (0.2, 0.42, 0.68), (10, 4.2, 10), (110, 0.2, 80)))
        for k in range(8):
            a = k * 0.7
            x, z = 10 + math.cos(a) * 50, 10 + math.sin(a) * 36
            h, d = ground_at(c, road, x, z)
            if d > 8:
                out.append(animal("flamingo", "Flamingo_%d" % k, (x, max(h, 4.2), z), rng.uniform(0, 360)))
        p, yaw = beside(road.length - 30, -15)
        out.append(obj("Viewpoint", p, (0, yaw, 0), children=[
            shape("Deck", "Box", (0.55, 0.4, 0.25), (0, 4, 0), (5, 0.3, 5)),
            shape("Leg1", "Cylinder", (0.45, 0.32, 0.2), (-2, 2, -2), (0.3, 4, 0.3)),
            shape("Leg2", "Cylinder", (0.45, 0.32, 0.2), (2, 2, -2), (0.3, 4, 0.3)),
            shape("Leg3", "Cylinder", (0.45, 0.32, 0.2), (-2, 2, 2), (0.3, 4, 0.3)),
            shape("Leg4", "Cylinder", (0.45, 0.32, 0.2), (2, 2, 2), (0.3, 4, 0.3))]))
    # Park fence posts along the map's edge.
    for k in range(48):
        a = k / 48.0 * 2 * math.pi
        x, z = math.cos(a) * 138, math.sin(a) * 138
        x, z = max(-140, min(140, x * 1.2)), max(-140, min(140, z * 1.2))
        h, d = ground_at(c, road, x, z)
        if d < ROAD_HALF + 6:  # the road passes through the park's gate here
            continue
        out.append(shape("Fence_%d" % k, "Cylinder", (0.5, 0.38, 0.25), (x, h + 0.8, z), (0.25, 1.6, 0.25), detail=True))
    return out


# --- the gameplay scene ------------------------------------------------------------

def rect(amin, amax, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "anchoredPosition": list(pos),
            "sizeDelta": list(size), "pivot": list(pivot)}


def label(name, text, amin, amax, pos=(0, 0), size=(200, 40), font=24, color=(1, 1, 1), align=4, active=True):
    return obj(name, active=active, components=[rect(amin, amax, pos, size),
                                                {"type": "Text", "text": text, "fontSize": font, "color": list(color),
                                                 "alignment": align}])


def panel(name, color, amin=(0, 0), amax=(1, 1), pos=(0, 0), size=(0, 0), children=None, active=True, extra=None):
    comps = [rect(amin, amax, pos, size), {"type": "Image", "color": list(color)}] + (extra or [])
    return obj(name, active=active, components=comps, children=children)


def button(name, text, clicks, amin, amax, pos, size, color=(0.15, 0.5, 0.25, 0.95), font=26, active=True, children=None):
    return obj(name, active=active, components=[
        rect(amin, amax, pos, size), {"type": "Image", "color": list(color)},
        {"type": "Button", "onClick": clicks}],
        children=[label("Label", text, (0, 0), (1, 1), size=(0, 0), font=font)] + (children or []))


def fade_overlay():
    fade = "UI/FadeCanvas/Fade"
    return obj("Fade", active=False, components=[
        rect((0, 0), (1, 1), size=(0, 0)), {"type": "Image", "color": [0, 0, 0, 1]},
        {"type": "CanvasGroup", "alpha": 0}, {"type": "FadeInOut"},
        rigs.fade(call(fade, "FadeInOut", "OnFadeEvent"), call(fade, "FadeInOut", "OnComplete"))])


def audio_manager(volume):
    """The music and sound player of a scene; the music plays at volume."""
    clip = lambda name, length: {"name": name, "length": length}
    return obj("AudioManager", components=[
        {"type": "AudioSource", "playOnAwake": False, "loop": True, "volume": volume},
        {"type": "AudioManager", "audioSourceShorts": "AudioManager/Shorts", "musicAudioSource": "AudioManager",
         "hornClip": clip("horn", 0.7), "engineStart": clip("engineStart", 1.8), "checkPoint": clip("checkpoint", 1.0),
         "coinCollect": clip("coin", 0.4), "buttonClick": clip("buttonClick", 0.06), "menuMusic": clip("menuMusic", 20),
         "musicClips": [clip("gameplayMusic1", 20), clip("gameplayMusic2", 20), clip("gameplayMusic3", 20)]}],
        children=[obj("Shorts", components=[{"type": "AudioSource", "playOnAwake": False}])])


def gameplay_scene(spawns):
    game = "Game"
    gm = lambda m: call(game, "GameManager", m)
    ui = lambda m: call("UI", "UIManager", m)
    hud = panel("HUD", (0, 0, 0, 0), active=False, children=[
        panel("LevelBadge", (0, 0, 0, 0.45), (0, 1), (0, 1), (110, -40), (190, 56), children=[
            label("Caption", "LEVEL", (0, 0), (1, 1), (-30, 0), (0, 0), font=22),
            label("Level", "1", (0, 0), (1, 1), (50, 0), (0, 0), font=30, color=(1, 0.85, 0.3))]),
        button("Pause", "II", [ui("GamePause")], (1, 1), (1, 1), (-50, -45), (70, 70), color=(0.2, 0.2, 0.2, 0.8)),
        button("Redo", "REDO", [gm("ResetCar")], (1, 1), (1, 1), (-150, -45), (110, 70), color=(0.6, 0.25, 0.15, 0.9),
               children=[label("AdIcon", "AD", (1, 1), (1, 1), (-10, -10), (40, 24), font=14, color=(1, 1, 0), active=False)]),
        button("Upgrade2x", "2x", [gm("UpgradeJeepEngine")], (1, 0.5), (1, 0.5), (-70, 60), (110, 90),
               color=(0.35, 0.35, 0.35, 0.9), font=36),
        button("Upgrade4x", "4x", [gm("UpgradeJeepEngine")], (1, 0.5), (1, 0.5), (-70, 60), (110, 90),
               color=(0.9, 0.5, 0.1, 0.95), font=36, active=False),
        obj("Hand", active=False, components=[rect((1, 0.5), (1, 0.5), (-200, 60), (150, 60)),
                                              {"type": "Text", "text": "TAP  >>", "fontSize": 30, "color": [1, 0.9, 0.2],
                                               "alignment": 4},
                                              {"type": "HideObject", "timeToHide": 4}]),
    ])
    hud["children"].extend(guidance_hud("UI/HudCanvas/HUD"))
    hud["components"][1]["raycastTarget"] = False  # the HUD's clear backdrop leaves presses to the driving controls
    hud_canvas = obj("HudCanvas", components=[{"type": "Canvas", "sortingOrder": 0}, rect((0, 0), (1, 1), size=(0, 0))],
                     children=[
                         hud,
                         button("StartEngine", "START ENGINE", [gm("EngineStart")], (0.5, 0), (0.5, 0), (0, 120), (320, 90),
                                color=(0.75, 0.15, 0.1, 0.95), font=30, active=False),
                         panel("Use4xPopup", (0.05, 0.05, 0.05, 0.8), (0.5, 0.7), (0.5, 0.7), (0, 0), (520, 110), active=False,
                               extra=[{"type": "HideObject", "timeToHide": 3}],
                               children=[label("Text", "Steep climb ahead!\nSwitch to 4x for more power", (0, 0), (1, 1),
                                               size=(0, 0), font=26)]),
                         panel("FuelLow", (0.6, 0.1, 0.05, 0.85), (0.5, 0.75), (0.5, 0.75), (0, 0), (420, 80), active=False,
                               children=[label("Text", "FUEL IS LOW!", (0, 0), (1, 1), size=(0, 0), font=32)]),
                     ])
    add_key_caps(hud_canvas)
    complete = obj("LevelComplete", active=False, components=[
        rect((0, 0), (1, 1), size=(0, 0)), {"type": "Image", "color": [0.02, 0.08, 0.04, 0.85]},
        {"type": "LevelComplete", "levelCoins": LEVEL_COINS,
         "levelCoinsText": "UI/ScreenCanvas/LevelComplete/CompletePanel/LevelValue",
         "bonusCoinsText": "UI/ScreenCanvas/LevelComplete/CompletePanel/BonusValue",
         "totalCoinsText": "UI/ScreenCanvas/LevelComplete/CompletePanel/TotalValue",
         "completePanel": "UI/ScreenCanvas/LevelComplete/CompletePanel",
         "completeButtons": "UI/ScreenCanvas/LevelComplete/CompleteButtons"}],
        children=[
            label("Title", "LEVEL COMPLETE", (0.5, 0.77), (0.5, 0.77), (0, 0), (600, 80), font=44,
                  color=(1, 0.85, 0.3)),
            panel("CompletePanel", (0, 0, 0, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (480, 240), active=False, children=[
                label("LevelCaption", "LEVEL COINS", (0, 1), (0, 1), (140, -40), (240, 50), align=3),
                label("LevelValue", "0", (1, 1), (1, 1), (-100, -40), (160, 50), font=30, align=5),
                label("BonusCaption", "BONUS", (0, 1), (0, 1), (140, -110), (240, 50), align=3),
                label("BonusValue", "0", (1, 1), (1, 1), (-100, -110), (160, 50), font=30, align=5),
                label("TotalCaption", "TOTAL", (0, 1), (0, 1), (140, -180), (240, 50), font=28, align=3,
                      color=(1, 0.85, 0.3)),
                label("TotalValue", "0", (1, 1), (1, 1), (-100, -180), (160, 50), font=34, align=5, color=(1, 0.85, 0.3))]),
            obj("CompleteButtons", active=False, components=[rect((0.5, 0), (0.5, 0), (0, 110), (700, 100))], children=[
                button("Menu", "MENU", [gm("OnHome_Restart_AD"), gm("MainMenu")], (0, 0.5), (0, 0.5), (110, 0), (200, 80),
                       color=(0.3, 0.3, 0.3, 0.95)),
                button("Restart", "RESTART", [gm("OnHome_Restart_AD"), gm("RestartGame")], (0.5, 0.5), (0.5, 0.5), (0, 0),
                       (200, 80), color=(0.3, 0.3, 0.3, 0.95)),
                button("Next", "NEXT LEVEL", [gm("NextLevel")], (1, 0.5), (1, 0.5), (-110, 0), (200, 80))])])
    # One column of buttons; the settings open as a page over it, and saving there resumes the game.
    from make_frontend import pause_settings_page
    from menu_layout import LOW_TITLE
    pause_path = "UI/ScreenCanvas/PausePanel"
    column = lambda n, t, clicks, y, color=(0.3, 0.3, 0.3, 0.95): button(n, t, clicks, (0.5, 0.5), (0.5, 0.5), (0, y),
                                                                        (280, 64), color=color)
    pause = panel("PausePanel", (0, 0, 0, 0.7), active=False,
                  extra=[{"type": "PanelPages", "pages": [pause_path + "/Settings"]}], children=[
        label("Title", "PAUSED", (0.5, LOW_TITLE), (0.5, LOW_TITLE), (0, 0), (400, 80), font=52),
        column("Resume", "RESUME", [ui("GameResume")], 110, color=(0.15, 0.5, 0.25, 0.95)),
        column("Restart", "RESTART", [gm("RestartGame")], 36),
        column("Menu", "MENU", [gm("MainMenu")], -38),
        column("OpenSettings", "SETTINGS", [call(pause_path, "PanelPages", "ShowPage", 0)], -112),
        pause_settings_page(pause_path + "/Settings", [ui("GameResume")])])
    screens = obj("ScreenCanvas", components=[{"type": "Canvas", "sortingOrder": 5}, rect((0, 0), (1, 1), size=(0, 0))],
                  children=[complete, pause])
    fades = obj("FadeCanvas", components=[{"type": "Canvas", "sortingOrder": 10}, rect((0, 0), (1, 1), size=(0, 0))],
                children=[fade_overlay()])

    def loading(name, scene):
        bar = obj("Bar", components=[rect((0.5, 0.2), (0.5, 0.2), size=(600, 24)),
                                     {"type": "Image", "color": [1, 0.85, 0.3], "imageType": 3, "fillMethod": 0,
                                      "fillAmount": 0}])
        return panel(name, (0.05, 0.1, 0.06, 1), active=False,
                     extra=[{"type": "Splash", "sceneName": scene, "time": 1.0, "showMrec": True,
                             "progressBar": "UI/LoadingCanvas/%s/Bar" % name}],
                     children=[label("Text", "LOADING...", (0.5, 0.5), (0.5, 0.5), size=(400, 80), font=40), bar])
    loads = obj("LoadingCanvas", components=[{"type": "Canvas", "sortingOrder": 20}, rect((0, 0), (1, 1), size=(0, 0))],
                children=[loading("LoadingMenu", "Menu"), loading("LoadingGameplay", "Gameplay")])

    base = "UI/"
    ui_manager = {"type": "UIManager",
                  "_2xUpgrade": base + "HudCanvas/HUD/Upgrade2x", "_4xUpgrade": base + "HudCanvas/HUD/Upgrade4x",
                  "_4xHand": base + "HudCanvas/HUD/Hand", "_use4xPopup": base + "HudCanvas/Use4xPopup",
                  "playerUI": base + "HudCanvas/HUD", "startEngineButton": base + "HudCanvas/StartEngine",
                  "levelCompleteUI": base + "ScreenCanvas/LevelComplete", "feulIsLow": base + "HudCanvas/FuelLow",
                  "loadingMenu": base + "LoadingCanvas/LoadingMenu",
                  "loadingGamePlay": base + "LoadingCanvas/LoadingGameplay",
                  "pausePanel": base + "ScreenCanvas/PausePanel", "levelCount": base + "HudCanvas/HUD/LevelBadge/Level",
                  "fadeInout": base + "FadeCanvas/Fade", "red_adIcon": base + "HudCanvas/HUD/Redo/AdIcon",
                  "redoButton": base + "HudCanvas/HUD/Redo"}
    audio = audio_manager(0.1)
    spawn_objs = [obj("Level%d" % i, p, (0, yaw, 0)) for i, (p, yaw) in enumerate(spawns)]
    return {"objects": [
        obj(game, components=[{"type": "GameManager", "vehicleCamera": "MainCamera",
                               "playerSpawnPoints": ["Spawns/Level%d" % i for i in range(len(spawns))]}]),
        obj("Spawns", children=spawn_objs),
        obj("MainCamera", (0, 10, -10), components=[
            {"type": "Camera", "fieldOfView": 60, "farClipPlane": 600}, {"type": "AudioListener"},
            {"type": "VehicleCamera", "distance": 7, "height": 2.8, "lookHeight": 1.2}]),
        obj("Sun", None, (50, -30, 0), components=[{"type": "Light", "intensity": 1.05}]),
        obj("UI", components=[ui_manager], children=[hud_canvas, screens, fades, loads,
                                                     key_help_canvas("UI/HelpCanvas", "UI/HudCanvas/StartEngine", 8),
                                                     keyboard_shortcuts("UI/HudCanvas", "UI/ScreenCanvas/PausePanel",
                                                                        "UI/HelpCanvas", "UI/FadeCanvas/Fade")]),
        audio,
    ]}


def main():
    for path, clips in rigs.clip_files().items():
        write(path, clips)
    write("Clips/GiraffeHerd", {"clips": rigs.giraffe_herd_clips(["Giraffe_%d" % k for k in range(3)])})
    for n in range(len(JEEPS)):
        write("Jeep/Jeep_%d" % n, jeep(n))
    spawns = []
    for n in range(len(COURSES)):
        tmpl, spawn, yaw, length = level(n)
        write("Levels/Level_%d" % n, tmpl)
        spawns.append((spawn, yaw))
        print("Level_%d %-15s road %4.0f m" % (n, COURSES[n]["title"], length))
    from make_rating import add_rate_us  # the rate-us dialog's templates and panel
    from make_placements import add_gameplay_placements  # timer advert, MREC panels, connectivity check
    from make_adsmanager import add_gameplay_service  # the placement service and its extra controls
    write("Scenes/Gameplay", add_gameplay_service(add_rate_us(add_gameplay_placements(gameplay_scene(spawns)))))
    from photo_preview import add_photo_preview  # the album's display image, on the first scene's handler
    add_photo_preview(ASSETS)
    menu = os.path.join(ASSETS, "Scenes", "Menu.json")
    if not os.path.exists(menu):  # the front end's menu replaces this
        write("Scenes/Menu", {"objects": [obj("MenuPlaceholder")]})


if __name__ == "__main__":
    main()
