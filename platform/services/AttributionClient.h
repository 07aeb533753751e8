#pragma once

#include "AttributionTransaction.h"

namespace wt {

enum class AppStoreType { Unspecified, GooglePlay, Amazon };

// The install-attribution SDK's client for one key.
class AttributionClient {
public:
    virtual ~AttributionClient() = default;

    virtual void SetAppStoreType(AppStoreType store) = 0;
    virtual void Connect() = 0;
    // Lets the SDK receive the ad-mediation SDK's impression revenue.
    virtual void SubscribeMediationImpressions() = 0;
    virtual void Transaction(const AttributionTransaction& transaction) = 0;
};

} // namespace wt
