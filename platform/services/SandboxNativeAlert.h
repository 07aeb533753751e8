#pragma once

#include <memory>
#include <vector>

#include "NativeAlertService.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace wt {

// Native alerts in the sandbox: in the window a dialog over the game whose button
// dismisses it; headless it waits for the driver, or dismisses itself after
// dismissAfterSeconds of real time when that is not negative.
class SandboxNativeAlert : public NativeAlertService, public std::enable_shared_from_this<SandboxNativeAlert> {
public:
    explicit SandboxNativeAlert(double dismissAfterSeconds = -1) : dismissAfter_(dismissAfterSeconds) {}

    void SetDismissAfter(double seconds) { dismissAfter_ = seconds; }
    double dismissAfter() const { return dismissAfter_; }
    // Dismisses the oldest open alert; false when none is open.
    bool DismissOldest();
    // Every alert shown so far, open or not.
    const std::vector<std::shared_ptr<NativeAlert>>& history() const { return history_; }

    std::shared_ptr<NativeAlert> ShowAlert(const std::string& title, const std::string& message,
                                           const std::string& button) override;
    std::vector<std::shared_ptr<NativeAlert>> openAlerts() const override;

private:
    void ShowDialog(const std::shared_ptr<NativeAlert>& alert);

    double dismissAfter_;
    std::vector<std::shared_ptr<NativeAlert>> history_;
};

} // namespace wt
