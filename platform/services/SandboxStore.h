#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "InitializationFailureReason.h"
#include "ProductType.h"
#include "PurchaseFailureReason.h"
#include "StoreAccount.h"
#include "StoreController.h"
#include "StoreExtensionProvider.h"
#include "StorePurchasingService.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace wt {

// The store in its test mode. It sells the catalogue of the settings file; a purchase
// opens a confirm / cancel panel (in the window the player answers it, headless the
// driver does), then succeeds, fails with a reason, or waits as a pending payment
// until the driver completes it. The account (owned non-consumables, purchases not yet
// confirmed, pending payments) is a file in the data directory, and what it holds is
// delivered again through ProcessPurchase at every initialisation, as a real store does.
class SandboxStore : public StorePurchasingService,
                     public StoreController,
                     public StoreExtensionProvider,
                     public std::enable_shared_from_this<SandboxStore> {
public:
    struct CatalogueProduct {
        std::string id;
        ProductType type = ProductType::Consumable;
        double price = 0;
        std::string priceText;
        std::string currency;
    };
    enum class Outcome { Success, Failure, Pending };
    struct Options {
        std::string platform = "Android";
        double latencySeconds = 0.1;
        std::optional<InitializationFailureReason> initializationFailure;
        // With a failure: the store's message, reported through the two-argument failure.
        std::string initializationMessage;
        std::vector<CatalogueProduct> catalogue;
        // The signature of every receipt, as the app's signing key makes it; empty: a random one each.
        std::string receiptSignature;
    };

    // Throws std::invalid_argument naming the bad key.
    static Options OptionsFromJson(const nlohmann::json& settings);

    explicit SandboxStore(Options options) : options_(std::move(options)) {}

    // The driver's knobs (all or nothing; throws std::invalid_argument):
    //   "initialization": "success" or a failure reason, for the next Initialize;
    //   "initializationMessage": the store's text with that failure ("" for none);
    //   "purchase": "success", "pending" or a failure reason, for the next confirmed purchase;
    //   "owned": [product ids], the account's non-consumables; "pending": "complete" or "fail";
    //   "answer": "confirm" or "cancel", for the open purchase panel.
    void ApplyJson(const nlohmann::json& knobs);
    nlohmann::json StateJson();

    const CatalogueProduct* Listed(const std::string& id) const;
    StoreAccount& account();
    // A purchase record of a listed product with a fresh receipt in the store's form.
    PurchaseEventArgs Receipted(const CatalogueProduct& product, const std::string& transactionId) const;
    // Answers the open purchase panel; false when none is open.
    bool Answer(bool confirm);
    // Pending payments go through (delivered now when initialised) or are declined.
    void ResolvePending(bool complete);

    void Initialize(std::weak_ptr<StoreListener> listener, const ConfigurationBuilder& builder) override;
    std::string platform() const override { return options_.platform; }
    const StoreProduct* WithID(const std::string& id) const override;
    void InitiatePurchase(const StoreProduct& product) override;
    void RestoreTransactions(std::function<void(bool)> done) override;

private:
    void FinishInitialize(const ConfigurationBuilder& builder);
    void Deliver(const StoreAccount::Entry& entry);
    void Redeliver();
    void DeliverOwned();
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    std::shared_ptr<StoreListener> Listener() const { return listener_.lock(); }

    Options options_;
    Outcome nextOutcome_ = Outcome::Success;
    PurchaseFailureReason nextFailure_ = PurchaseFailureReason::Unknown;
    std::weak_ptr<StoreListener> listener_;
    std::vector<StoreProduct> products_; // registered and listed, once initialised
    bool initialized_ = false;
    bool initializing_ = false;
    std::unique_ptr<StoreAccount> account_;
    std::string openPurchase_; // the product of the open panel
    Ref<GameObject> panel_;
};

} // namespace wt
