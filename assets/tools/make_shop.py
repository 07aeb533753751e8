"""The purchases content: the store object of the first scene (purchase hub, store
purchaser and restore component, surviving scene loads), the menu's shop with its
remove-ads, coin-pack and restore buttons, and the ad test scene's store test screen
over the native store bridge. Product ids and coin amounts come from the shipped settings.

Run through make_frontend.py, which calls the functions here.
"""

import json
import os

from make_content import ASSETS, button, call, label, obj
from menu_layout import MENU_SIDE, back_button, cash_label

SETTINGS = os.path.join(ASSETS, "settings.default.json")
COINS = {"com.example.wildtrail.coins1000": 1000, "com.example.wildtrail.coins5000": 5000,
         "com.example.wildtrail.coins20000": 20000}
GOLD = (1, 0.85, 0.3)
GREY = (0.3, 0.3, 0.3, 0.95)


def catalogue():
    """(remove-ads id, [coin pack ids]) of the shipped settings."""
    with open(SETTINGS) as f:
        settings = json.load(f)
    products = settings["store"]["products"]
    packs = [p["id"] for p in products if p["type"] == "consumable"]
    missing = [p for p in packs if p not in COINS]
    if missing:
        raise SystemExit("make_shop: no coin amount for " + ", ".join(missing))
    return settings["removeAdsProductId"], packs


def store_object():
    remove_ads, packs = catalogue()
    return obj("IAP", components=[
        {"type": "QBIAPListener"},
        {"type": "StorePurchaser", "_qBIAPListener": "IAP", "IAP_SKUS_Consumables": packs,
         "IAP_SKUS_NonConsumables": [remove_ads]}])


def splash_restore():
    """Owned products delivered again at start-up remove adverts before the menu exists. It is
    the splash's own (the store object survives every load): one restore a screen, as the shop has."""
    return obj("IAPRestore", components=[{"type": "QBIAPRestore"}])


def add_splash_store():
    path = os.path.join(ASSETS, "Scenes", "Splash.json")
    with open(path) as f:
        scene = json.load(f)
    scene["objects"] = [o for o in scene["objects"] if o.get("name") not in ("IAP", "IAPRestore")] + [
        store_object(), splash_restore()]
    with open(path, "w") as f:
        json.dump(scene, f, indent=2)
        f.write("\n")


def purchase_button(path, name, caption, product, y, grants):
    """A purchase button at path whose success runs grants; its price label fills in from the store."""
    message = lambda text: call(path.rsplit("/", 1)[0] + "/Message", "Text", "SetText", text)
    b = button(name, caption, [call(path, "QBIAPButton", "purchaseProduct")], (0.5, 0.5), (0.5, 0.5), (0, y),
               (420, 70), children=[label("Price", "Loading...", (1, 0.5), (1, 0.5), (-60, 0), (120, 40), font=22,
                                          color=GOLD)])
    b["components"].append({"type": "QBIAPButton", "productId": product, "_priceTxt": path + "/Price",
                            "onPurchaseSuccess": grants + [message("Thank you!")],
                            "onPurchaseFail": [message("The purchase did not go through")]})
    return b


def shop_screen(canvas, menu):
    """The shop panel, a screen of the menu manager at canvas/Shop."""
    remove_ads, packs = catalogue()
    shop = canvas + "/Shop"
    update_cash = call(menu, "MenuManager", "UpdatCash")
    buttons = [purchase_button(shop + "/RemoveAds", "RemoveAds", "REMOVE ADS", remove_ads, 150,
                               [call("AdsManager", "AdsManager", "DisableAds")])]
    for k, product in enumerate(packs):
        coins = COINS[product]
        buttons.append(purchase_button(shop + "/Coins%d" % coins, "Coins%d" % coins, "{:,} COINS".format(coins),
                                       product, 60 - 90 * k, [call(shop, "CoinPackGrant", "AddCoins", coins),
                                                              update_cash]))
    return obj("Shop", active=False, components=[
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 0],
         "sizeDelta": [0, 0], "pivot": [0.5, 0.5]},
        {"type": "Image", "color": [0.04, 0.09, 0.05, 0.55]},
        {"type": "CoinPackGrant"}, {"type": "QBIAPRestore"}], children=[
        label("Title", "SHOP", (0.5, 1), (0.5, 1), (0, -60), (700, 80), font=48, color=GOLD),
        cash_label(),
        back_button([call(menu, "MenuManager", "CurrentScreen", 0)]),
        button("Restore", "RESTORE PURCHASES", [call(shop, "QBIAPRestore", "fetchRestoreIds")], (0.5, 0.5),
               (0.5, 0.5), (0, 60 - 90 * len(packs) - 20), (420, 60), color=GREY, font=22),
        label("Message", "", (0.5, 0), (0.5, 0), (0, 60), (900, 50), font=24),
    ] + buttons)


def add_menu_shop(scene):
    """The shop joins the menu manager's screens; the main menu gets its way in."""
    if not any(o["name"] == "AdsManager" for o in scene["objects"]):
        raise SystemExit("make_shop: the menu has no AdsManager object for the remove-ads button to call")
    manager_object = next(o for o in scene["objects"] if o["name"] == "Menu")
    manager = next(c for c in manager_object["components"] if c["type"] == "MenuManager")
    canvas = next(o for o in scene["objects"] if o["name"] == "MenuCanvas")
    canvas["children"].append(shop_screen("MenuCanvas", "Menu"))
    manager["allScreen"].append("MenuCanvas/Shop")
    manager["allScreenText"].append("MenuCanvas/Shop/Cash")
    index = len(manager["allScreen"]) - 1
    main = next(o for o in canvas["children"] if o["name"] == "MainMenu")
    main["children"].append(button("Shop", "SHOP", [call("Menu", "MenuManager", "CurrentScreen", index)], (0, MENU_SIDE),
                                   (0, MENU_SIDE), (150, 0), (220, 70), color=(0.75, 0.55, 0.1, 0.95)))
    return scene


def store_test_panel(path):
    """The ad test scene's store screen at path: prices, purchases and restores through the
    native store bridge, with the sample items' pretend coins."""
    remove_ads, packs = catalogue()
    items = [remove_ads] + packs[:3]
    rows = []
    for k, product in enumerate(items):
        y = -40 - 70 * k
        caption = "REMOVE ADS" if k == 0 else "{:,} COINS".format(COINS[product])
        rows += [label("Item%d" % k, caption, (0, 1), (0, 1), (110, y), (200, 50), font=20, color=GOLD, align=3),
                 button("Price%d" % k, "PRICE", [call(path, "QBIAPExample", "getItemPrice", product)], (0, 1), (0, 1),
                        (280, y), (120, 56), font=20),
                 button("Buy%d" % k, "BUY", [call(path, "QBIAPExample", "purchaseItem", product)], (0, 1), (0, 1),
                        (410, y), (120, 56), font=20)]
    rows += [button("Restore", "RESTORE", [call(path, "QBIAPExample", "restoreItems")], (0, 0), (0, 0), (110, 40),
                    (200, 56), font=20, color=GREY),
             label("Coins", "0", (1, 0), (1, 0), (-80, 40), (140, 50), font=26, color=GOLD, align=5),
             label("Message", "", (0, 0), (1, 0), (0, 100), (0, 50), font=18)]
    return obj(path.rsplit("/", 1)[-1], components=[
        {"type": "QBIAPExample", "coinsText": path + "/Coins", "messageText": path + "/Message", "productIds": items}],
        children=rows)
