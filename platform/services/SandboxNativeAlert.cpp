/*
 * Shows alerts as dialogs built from sandbox UI and keeps each one in a history, oldest first.
 * Dismissal can come from the dialog's button, from a timer in headless runs or from
 * DismissOldest. All three call Dismiss on the alert, whose onDismissed event then destroys the
 * dialog.
 */
#include "SandboxNativeAlert.h"

#include "MainThreadQueue.h"
#include "engine/Application.h"
#include "SandboxUi.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/RunJournal.h"

namespace wt {
namespace {

constexpr int kAlertSortingOrder = 31000; // over the test adverts too

} // namespace

std::shared_ptr<NativeAlertService> NativeAlertService::CreateDefault() {
    return std::make_shared<SandboxNativeAlert>();
}

std::shared_ptr<NativeAlert> SandboxNativeAlert::ShowAlert(const std::string& title, const std::string& message,
                                                           const std::string& button) {
    auto alert = std::make_shared<NativeAlert>(title, message, button);
    history_.push_back(alert);
    Debug::Log("Native alert: " + title + " - " + message);
    ShowDialog(alert);
    // A negative delay sets no timer, so the alert stays open until something else dismisses it.
    // The delay is read now; a later SetDismissAfter affects only alerts shown afterwards.
    if (Application::isHeadless() && dismissAfter_ >= 0) {
        std::weak_ptr<NativeAlert> weak = alert;
        MainThreadQueue::Current().Post(dismissAfter_, [weak] {
            // Journalled before the dismissal, so this entry precedes whatever the alert's
            // listeners do.
            RunJournal::Answer("alert.dismiss", weak.expired() ? "gone" : "dismissed");
            if (auto a = weak.lock()) a->Dismiss();
        });
    }
    return alert;
}

void SandboxNativeAlert::ShowDialog(const std::shared_ptr<NativeAlert>& alert) {
    const auto [root, box] = SandboxUi::Dialog("NativeAlert", kAlertSortingOrder, Color(0, 0, 0, 0.5f), {0.3f, 0.35f},
                                               {0.7f, 0.65f}, Color(0.95f, 0.95f, 0.95f, 1));
    SandboxUi::Label(box, alert->title(), {0, 0.7f}, {1, 1}, 26);
    SandboxUi::Label(box, alert->message(), {0, 0.35f}, {1, 0.7f}, 20);
    // The button holds the alert weakly, so the dialog does not keep it alive.
    std::weak_ptr<NativeAlert> weak = alert;
    SandboxUi::PushButton(box, "Button", alert->button(), {0.35f, 0.05f}, {0.65f, 0.3f}, Color(0.8f, 0.85f, 0.95f, 1),
                          20, [weak] {
                              if (auto a = weak.lock()) a->Dismiss();
                          });
    // The dialog may already have been destroyed when the alert is dismissed; the reference is
    // checked before Destroy.
    Ref<GameObject> dialog = root;
    alert->onDismissed.Add(root, std::function<void()>([dialog] {
                               if (GameObject* o = dialog.get()) Destroy(o);
                           }));
}

bool SandboxNativeAlert::DismissOldest() {
    // Dismissed alerts stay in the history and are skipped. If the first of three is closed, the
    // second is dismissed and the third stays open.
    for (const auto& a : history_) {
        if (a->isOpen()) {
            a->Dismiss();
            return true;
        }
    }
    return false;
}

std::vector<std::shared_ptr<NativeAlert>> SandboxNativeAlert::openAlerts() const {
    std::vector<std::shared_ptr<NativeAlert>> out;
    for (const auto& a : history_)
        if (a->isOpen()) out.push_back(a);
    return out;
}

} // namespace wt
