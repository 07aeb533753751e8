#pragma once

#include <string>
#include <vector>

#include "engine/Binding.h"
#include "engine/Component.h"
#include "engine/TypeBuilder.h"
#include "services/PurchaseEventArgs.h"

namespace wt {

// Reacts to every successful purchase, restored and re-delivered ones too, whoever
// started it: the remove-ads product coming back removes adverts. The restore button
// asks the store purchaser to restore.
class QBIAPRestore : public Component {
public:
    std::vector<Binding> onRestoreSuccess; // given the product id
    std::vector<Binding> onRestoreFail;    // given empty text

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void fetchRestoreIds();

    static void Describe(TypeBuilder<QBIAPRestore>& t);

private:
    void callRestoreSuccess(const PurchaseEventArgs& args);
    void callRestoreFail(const std::string& error);

    std::string removeAdsProductId_; // a build setting
};

} // namespace wt
