#pragma once

#include <memory>
#include <string>
#include <vector>

#include "NativeAlert.h"

namespace wt {

// The phone's native alert dialog: one dismiss button and a completion notification.
class NativeAlertService {
public:
    virtual ~NativeAlertService() = default;

    static std::shared_ptr<NativeAlertService> CreateDefault();

    virtual std::shared_ptr<NativeAlert> ShowAlert(const std::string& title, const std::string& message,
                                                   const std::string& button) = 0;
    // Open alerts, oldest first.
    virtual std::vector<std::shared_ptr<NativeAlert>> openAlerts() const = 0;
};

} // namespace wt
