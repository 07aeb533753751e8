"""The scene JSON's building blocks that every content tool writes with: objects,
primitive shapes and button bindings, their numbers rounded the same way everywhere."""


def r3(v):
    return [round(float(x), 3) for x in v]


def obj(name, position=None, rotation=None, scale=None, components=None, children=None, active=True, tag=None):
    o = {"name": name}
    if tag:
        o["tag"] = tag
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = r3(position)
    if rotation is not None:
        o["rotation"] = r3(rotation)
    if scale is not None:
        o["scale"] = r3(scale)
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def shape(name, mesh, color, position=(0, 0, 0), scale=(1, 1, 1), rotation=None, unlit=False, detail=False,
          active=True, extra=None):
    renderer = {"type": "MeshRenderer", "mesh": mesh, "color": r3(color)}
    if unlit:
        renderer["unlit"] = True
    if detail:
        renderer["detail"] = True
    comps = [renderer] + (extra or [])
    return obj(name, position, rotation, scale, comps, active=active)


def call(target, component, method, arg=None):
    b = {"target": target, "component": component, "method": method}
    if arg is not None:
        b["arg"] = arg
    return b
