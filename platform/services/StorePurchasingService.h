#pragma once

#include <memory>
#include <string>

#include "ConfigurationBuilder.h"
#include "StoreListener.h"

namespace wt {

// The platform's store purchasing service.
class StorePurchasingService {
public:
    virtual ~StorePurchasingService() = default;

    static std::shared_ptr<StorePurchasingService> CreateDefault();

    // Registers the catalogue; the listener hears OnInitialized or OnInitializeFailed in a
    // later frame, then gets the purchases the store delivers again.
    virtual void Initialize(std::weak_ptr<StoreListener> listener, const ConfigurationBuilder& builder) = 0;
    // The runtime platform's name: "Android", "IPhonePlayer", "OSXPlayer", "LinuxPlayer", ...
    virtual std::string platform() const = 0;
};

} // namespace wt
