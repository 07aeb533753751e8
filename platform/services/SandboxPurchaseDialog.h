#pragma once

#include <functional>

#include "StoreProduct.h"
#include "engine/GameObject.h"

namespace wt {

// The store's purchase dialog over the game: the product, its price, and confirm and
// cancel buttons. It survives scene loads; the caller destroys it once answered.
class SandboxPurchaseDialog {
public:
    SandboxPurchaseDialog() = delete;

    // answer(true) for confirm, answer(false) for cancel.
    static GameObject* Show(const StoreProduct& product, std::function<void(bool)> answer);
};

} // namespace wt
