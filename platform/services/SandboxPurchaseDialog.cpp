/*
 * Builds the test store's purchase dialog and reports the player's choice through a callback.
 */
#include "SandboxPurchaseDialog.h"

#include "SandboxUi.h"

namespace wt {
namespace {

constexpr int kDialogSortingOrder = 30500; // over the game and its test adverts, under native alerts

} // namespace

// The callback is copied into both buttons, so whatever it captures must stay valid while the
// dialog exists. Neither button closes the dialog: the caller uses the returned root to destroy
// it, and until then a further press calls answer again.
GameObject* SandboxPurchaseDialog::Show(const StoreProduct& product, std::function<void(bool)> answer) {
    const auto [root, box] = SandboxUi::Dialog("StorePurchaseDialog", kDialogSortingOrder, Color(0, 0, 0, 0.55f),
                                               {0.28f, 0.3f}, {0.72f, 0.7f}, Color(0.96f, 0.96f, 0.96f, 1));
    SandboxUi::Label(box, "Store (test mode)", {0, 0.78f}, {1, 1}, 20);
    SandboxUi::Label(box, product.id, {0, 0.55f}, {1, 0.78f}, 24);
    SandboxUi::Label(box, product.metadata.localizedPriceString, {0, 0.35f}, {1, 0.55f}, 30);
    SandboxUi::PushButton(box, "Confirm", "BUY", {0.08f, 0.06f}, {0.46f, 0.28f}, Color(0.2f, 0.6f, 0.3f, 1), 22,
                          [answer] { answer(true); });
    SandboxUi::PushButton(box, "Cancel", "CANCEL", {0.54f, 0.06f}, {0.92f, 0.28f}, Color(0.75f, 0.75f, 0.78f, 1), 22,
                          [answer] { answer(false); });
    return root;
}

} // namespace wt
