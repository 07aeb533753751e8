#include "RunStats.h"

#include <iomanip>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/GameData.h"
#include "game/JeepController.h"
#include "game/LevelComplete.h"
#include "game/UIManager.h"

namespace wt {

void RunStats::EndFrame() {
    WatchLevelComplete();
    WatchResets();
}

void RunStats::WatchLevelComplete() {
    bool shown = false;
    if (UIManager* ui = UIManager::instance.get(); ui && ui->levelCompleteUI) {
        auto* screen = ui->levelCompleteUI->GetComponent<LevelComplete>();
        shown = screen && screen->completeButtons && screen->completeButtons->activeInHierarchy();
    }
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
}

} // namespace wt
