"""The album's display image and panel on the run-long screenshot handler of the first scene:
the new photo shown small under the level badge after a camera flash, then a line saying
it went into the album.
"""

import json
import os

HANDLER = "ScreenshotHandler"


def _rect(amin, amax, pos=(0, 0), size=(0, 0)):
    return {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax), "anchoredPosition": list(pos),
            "sizeDelta": list(size), "pivot": [0.5, 0.5]}


def _text(text, font, color=(1, 1, 1)):
    return {"type": "Text", "text": text, "fontSize": font, "color": list(color), "alignment": 4}


def photo_canvas():
    base = HANDLER + "/PhotoCanvas"
    return {"name": "PhotoCanvas", "components": [{"type": "Canvas", "sortingOrder": 40}, _rect((0, 0), (1, 1))],
            "children": [
                {"name": "Flash", "active": False, "components": [
                    _rect((0, 0), (1, 1)), {"type": "Image", "color": [1, 1, 1, 1], "raycastTarget": False},
                    {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False}]},
                {"name": "Photo", "active": False, "components": [
                    _rect((0, 1), (0, 1), (127, -168), (224, 126)),
                    {"type": "Image", "color": [1, 1, 1, 1], "raycastTarget": False},
                    {"type": "PhotoPreview", "flash": base + "/Flash", "holdSeconds": 2}],
                 "children": [{"name": "Caption", "components": [
                     _rect((0, 0), (1, 0), (0, -15), (0, 28)), {"type": "Image", "color": [0, 0, 0, 0.6], "raycastTarget": False},
                     _text("PHOTO TAKEN", 16)]}]},
                {"name": "Saved", "active": False, "components": [
                    _rect((0, 1), (0, 1), (127, -130), (224, 40)),
                    {"type": "Image", "color": [0, 0, 0, 0.6], "raycastTarget": False},
                    _text("Saved to the album", 18, (1, 0.85, 0.3)), {"type": "HideObject", "timeToHide": 2.5}]}]}


def add_photo_preview(assets):
    path = os.path.join(assets, "Scenes", "Splash.json")
    with open(path) as f:
        scene = json.load(f)
    handler = next(o for o in scene["objects"] if o.get("name") == HANDLER)
    album = next(c for c in handler["components"] if c["type"] == "ScreenshotHandler")
    album["displayImage"] = HANDLER + "/PhotoCanvas/Photo"
    album["uiPanel"] = HANDLER + "/PhotoCanvas/Saved"
    handler["children"] = [c for c in handler.get("children", []) if c.get("name") != "PhotoCanvas"] + [photo_canvas()]
    with open(path, "w") as f:
        json.dump(scene, f, indent=2)
        f.write("\n")
