#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "NativeStoreBridge.h"
#include "SandboxStore.h"

namespace wt {

// The native store plugin in its test mode, over the store sandbox's catalogue with a test
// account of its own (the ad test console's, kept apart from the player's, so buying remove-ads
// there removes no adverts of the player): prices of listed products, purchases that succeed
// for listed products (a non-consumable joins the test account), and the test account's
// non-consumables as the restore result. Every call is recorded; answers arrive in a later frame.
class SandboxNativeStoreBridge : public NativeStoreBridge,
                                 public std::enable_shared_from_this<SandboxNativeStoreBridge> {
public:
    // Only this class name exists on the sandbox's platform.
    static constexpr const char* kClassName = "com.example.wildtrail.iap.StorePlugin";

    explicit SandboxNativeStoreBridge(std::shared_ptr<SandboxStore> store) : store_(std::move(store)) {}

    const std::vector<std::string>& calls() const { return calls_; }
    // In the data directory's "store-test.json".
    StoreAccount& testAccount() const;
    nlohmann::json StateJson() const;

    bool setContextAndActivity(const std::string& className, std::weak_ptr<NativeStoreReceiver> activity) override;
    void initializeIAPSdk() override;
    void restorePurchase() override;
    void purchaseProduct(const std::string& productId) override;
    void getProductPrice(const std::string& productId) override;

private:
    template <class F>
    void Answer(F answer);

    std::shared_ptr<SandboxStore> store_;
    mutable std::unique_ptr<StoreAccount> account_; // made on first use, in the running game's data folder
    std::weak_ptr<NativeStoreReceiver> receiver_;
    bool created_ = false;
    bool sdkReady_ = false;
    std::vector<std::string> calls_;
};

} // namespace wt
