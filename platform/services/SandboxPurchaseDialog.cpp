#include "SandboxPurchaseDialog.h"

#include "SandboxUi.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/SceneManager.h"

namespace wt {
namespace {

constexpr int kDialogSortingOrder = 30500; // over the game and its test adverts, under native alerts

void AddButton(GameObject* box, const std::string& name, Vector2 min, Vector2 max, Color color,
               std::function<void()> click) {
    GameObject* button = SandboxUi::Child(box, name, min, max);
    button->AddComponent<Image>()->color = color;
    SandboxUi::Label(button, name == "Confirm" ? "BUY" : "CANCEL", {0, 0}, {1, 1}, 22);
    button->AddComponent<Button>()->onClickEvent.Add(button, std::move(click));
}

} // namespace

GameObject* SandboxPurchaseDialog::Show(const StoreProduct& product, std::function<void(bool)> answer) {
    GameObject* root = SandboxUi::Child(nullptr, "StorePurchaseDialog", {0, 0}, {1, 1});
    SceneManager::DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->sortingOrder = kDialogSortingOrder;
    root->AddComponent<Image>()->color = Color(0, 0, 0, 0.55f); // modal: the game under it takes no presses
    GameObject* box = SandboxUi::Child(root, "Dialog", {0.28f, 0.3f}, {0.72f, 0.7f});
    box->AddComponent<Image>()->color = Color(0.96f, 0.96f, 0.96f, 1);
    SandboxUi::Label(box, "Store (test mode)", {0, 0.78f}, {1, 1}, 20);
    SandboxUi::Label(box, product.id, {0, 0.55f}, {1, 0.78f}, 24);
    SandboxUi::Label(box, product.metadata.localizedPriceString, {0, 0.35f}, {1, 0.55f}, 30);
    AddButton(box, "Confirm", {0.08f, 0.06f}, {0.46f, 0.28f}, Color(0.2f, 0.6f, 0.3f, 1), [answer] { answer(true); });
    AddButton(box, "Cancel", {0.54f, 0.06f}, {0.92f, 0.28f}, Color(0.75f, 0.75f, 0.78f, 1),
              [answer] { answer(false); });
    return root;
}

} // namespace wt
