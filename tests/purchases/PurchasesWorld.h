/*
 * Gives purchase tests a running world in which a sandbox store stands behind the store services.
 * The constructor registers the component types and installs the settings and an Android store. A
 * test then builds the store object, steps past the store's latency, starts a purchase and answers
 * its dialog with ConfirmDialog. The hub's events and the purchaser's variables are static and
 * outlive a world, so they are cleared both before and after each test.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../services/RecordedAnalytics.h"
#include "../services/ServicesFixture.h"
#include "Tally.h"
#include "engine/Button.h"
#include "engine/PlayerPrefs.h"
#include "engine/Registry.h"
#include "game/CoinPackGrant.h"
#include "purchases/PurchasesTypes.h"
#include "purchases/QBIAPButton.h"
#include "purchases/QBIAPListener.h"
#include "purchases/QBIAPRestore.h"
#include "purchases/StorePurchaser.h"
#include "services/BuildSettings.h"
#include "services/SandboxNativeStoreBridge.h"
#include "services/SandboxStore.h"

namespace wt {

// A world with the store sandbox selling remove-ads and two coin packs, the analytics
// backend recording, and the purchaser and hub on one long-lived object as the first
// scene authors them.
class PurchasesWorld : public ServicesWorld, protected RecordedAnalytics {
protected:
    static constexpr const char* kRemoveAds = "com.example.wildtrail.removeads";
    static constexpr const char* kCoins1 = "com.example.wildtrail.coins1000";
    static constexpr const char* kCoins2 = "com.example.wildtrail.coins5000";

    PurchasesWorld() {
        RegisterPurchasesTypes();
        Registry::Register<Tally>("Tally");
        Registry::Register<CoinPackGrant>("CoinPackGrant"); // the game's side of a coin pack
        StorePurchaser::ResetVariables();
        ClearHub();
        // Any key other than these two reads as an empty string.
        Services::Install<BuildSettings>(std::make_shared<BuildSettings>([](std::string_view key) {
            if (key == "removeAdsProductId") return std::string(kRemoveAds);
            if (key == "nativeStorePluginClass") return std::string(SandboxNativeStoreBridge::kClassName);
            return std::string();
        }));
        InstallStore("Android");
    }
    ~PurchasesWorld() override {
        StorePurchaser::ResetVariables();
        ClearHub();
    }

    // Drops the subscribers of all four hub events. A test that subscribes after calling this
    // again must add its handler afterwards, or it is lost.
    static void ClearHub() {
        QBIAPListener::purchaseSuccess.Clear();
        QBIAPListener::purchaseFail.Clear();
        QBIAPListener::purchaseRestore.Clear();
        QBIAPListener::OnProductPriceSuccess.Clear();
    }

    static SandboxStore::Options Catalogue(std::string platform) {
        SandboxStore::Options o;
        o.platform = std::move(platform);
        // StartedStore steps 0.2 seconds, which is past this 0.1, so the store has answered by the
        // time it returns.
        o.latencySeconds = 0.1;
        o.catalogue = {{kRemoveAds, ProductType::NonConsumable, 2.99, "$2.99", "USD"},
                       {kCoins1, ProductType::Consumable, 0.99, "$0.99", "USD"},
                       {kCoins2, ProductType::Consumable, 3.99, "$3.99", "USD"}};
        return o;
    }

    // Calling this again replaces both services and both members, so a test can switch platform or
    // act as a fresh store client. The bridge is built on the same store object that the purchaser
    // uses.
    void InstallStore(std::string platform) {
        store = std::make_shared<SandboxStore>(Catalogue(std::move(platform)));
        bridge = std::make_shared<SandboxNativeStoreBridge>(store);
        Services::Install<StorePurchasingService>(store);
        Services::Install<NativeStoreBridge>(bridge);
    }

    // The long-lived store object: hub and purchaser, and a restore component when asked.
    StorePurchaser* MakeStoreObject(bool withRestore = false) {
        GameObject* o = MakeObject("IAP");
        hub = o->AddComponent<QBIAPListener>();
        // Without withRestore the field keeps its earlier value, which is null in a new world.
        if (withRestore) restore = o->AddComponent<QBIAPRestore>();
        StorePurchaser* p = o->AddComponent<StorePurchaser>();
        // These fields are set after AddComponent but before the first step, which is early enough
        // for the purchaser to register them.
        p->_qBIAPListener = hub;
        p->IAP_SKUS_Consumables = {kCoins1, kCoins2};
        p->IAP_SKUS_NonConsumables = {kRemoveAds};
        return p;
    }

    // The store answers the initialisation after its latency.
    StorePurchaser* StartedStore(bool withRestore = false) {
        StorePurchaser* p = MakeStoreObject(withRestore);
        StepSeconds(0.2);
        return p;
    }

    QBIAPButton* MakeButton(const std::string& name, const std::string& product) {
        auto* b = MakeObjectWith<QBIAPButton>(name);
        b->productId = product;
        return b;
    }

    // Confirms the store's open purchase panel as the player would.
    void ConfirmDialog(bool confirm = true) {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(store->Answer(confirm)) << "no purchase dialog is open";
        Step(2);
    }

    std::vector<std::string> EventNames() const {
        // Names come out in the order they were recorded, from the first event on.
        std::vector<std::string> out;
        for (const auto& e : record->Since(0, nullptr)) out.push_back(e.name);
        return out;
    }

    std::shared_ptr<SandboxStore> store;
    std::shared_ptr<SandboxNativeStoreBridge> bridge;
    QBIAPListener* hub = nullptr;
    QBIAPRestore* restore = nullptr;
};

} // namespace wt
