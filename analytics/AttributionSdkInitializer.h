#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

class AttributionClient;
struct PurchaseEventArgs;

// Connects the game to the install-attribution SDK when it starts, lets the SDK receive
// the ad-mediation SDK's impression revenue, and reports every Google Play purchase made
// through a purchase button.
class AttributionSdkInitializer : public Component {
public:
    // The last component created.
    static AttributionSdkInitializer* Instance() { return initializer_.get(); }

    // The SDK key: the "attributionKey" build setting, read at creation. It is a secret,
    // so it is neither authored in the scene nor readable as a field.
    std::string attributionKey;
    std::shared_ptr<AttributionClient> instance;

    void Awake() override;
    void Start() override { AttributionConnect(); }

    void AttributionConnect();
    void OnProcessPurchase(const PurchaseEventArgs& purchaseEventArgs);

    static void Describe(TypeBuilder<AttributionSdkInitializer>&) {}

private:
    static inline Ref<AttributionSdkInitializer> initializer_;
};

} // namespace wt
