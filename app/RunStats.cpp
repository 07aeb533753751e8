/*
 * Counts events by polling scene state at the end of each frame and remembering last frame's
 * answer, so a condition that holds for many frames adds one to its counter, on the frame it turns
 * true. The printing half reads those counters together with figures kept elsewhere (clock, game
 * data, advert services) and changes none of them.
 */
#include "RunStats.h"

#include <iomanip>

#include "ads/AdsManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/GameData.h"
#include "game/JeepController.h"
#include "game/LevelComplete.h"
#include "game/UIManager.h"
#include "services/SandboxAdMediation.h"
#include "services/Services.h"

namespace wt {

void RunStats::EndFrame() {
    WatchLevelComplete();
    WatchResets();
}

void RunStats::WatchLevelComplete() {
    bool shown = false;
    if (UIManager* ui = UIManager::instance.get(); ui && ui->levelCompleteUI) {
        GameObject* object = ui->levelCompleteUI.get();
        // The component lookup is cached. It runs again when the screen object differs, when the
        // live revision has moved on, or while the reference is empty; the revision check covers a
        // pointer that looks unchanged after objects came and went.
        if (object != screenObject_ || screenAt_ != GameObject::liveRevision() || !screen_) {
            screen_ = object->GetComponent<LevelComplete>();
            screenObject_ = object;
            screenAt_ = GameObject::liveRevision();
        }
        LevelComplete* screen = screen_.get();
        shown = screen && screen->completeButtons && screen->completeButtons->activeInHierarchy();
    }
    // Shown over five frames as no, yes, yes, no, yes counts two levels. A missing UI or screen
    // reads as not shown, which arms the count again.
    if (shown && !buttonsShown_) ++levelsCompleted_;
    buttonsShown_ = shown;
}

void RunStats::WatchResets() {
    bool pending = false;
    if (JeepController* jeep = JeepController::instance.get(); jeep && jeep->vehicleController)
        pending = jeep->vehicleController->resetPending();
    if (pending && !resetPending_) ++resets_;
    resetPending_ = pending;
}

void RunStats::Print(std::ostream& out, double wallSeconds) const {
    const double gameSeconds = Time::time();
    out << "levels_completed: " << levelsCompleted_ << "\n"
        << "total_cash: " << GameData::TotalCash() << "\n"
        << "unlock_level: " << GameData::UnlockLevel() << "\n"
        << "frames: " << Time::frameCount() << "\n"
        << std::fixed << std::setprecision(3) << "game_seconds: " << gameSeconds << "\n"
        << "wall_seconds: " << wallSeconds << "\n"
        << "speedup: " << std::setprecision(1) << (wallSeconds > 0 ? gameSeconds / wallSeconds : 0.0) << "\n"
        << "resets: " << resets_ << "\n";
    out.unsetf(std::ios::fixed);
    PrintAdverts(out);
}

void RunStats::PrintAdverts(std::ostream& out) {
    // With no mediation service, or one that is not the sandbox, the cast gives null and both
    // shown counts print as 0.
    auto sdk = std::dynamic_pointer_cast<SandboxAdMediation>(Services::Find<AdMediationService>());
    auto shows = [&sdk](AdFormat format) { return sdk ? sdk->state(format).shows : 0; };
    out << "interstitials_requested: " << AdsManager::interstitialsRequested() << "\n"
        << "interstitials_shown: " << shows(AdFormat::Interstitial) << "\n"
        << "rewarded_shown: " << shows(AdFormat::Rewarded) << "\n";
}

} // namespace wt
