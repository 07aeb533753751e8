#pragma once

#include "engine/Component.h"
#include "engine/Subscription.h"
#include "engine/Subscriptions.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Level 5's end: the "Final" trigger fades to the story's last level-complete screen.
class Level5End : public Component {
public:
    static constexpr double kCompleteDelay = 0.1;

    static void Describe(TypeBuilder<Level5End>& t);

    void OnGameEnd();
    void LevelCompleteUI();
    void ShowAdscreen();

    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription gameEnd_;
    Subscriptions levelCompleteUI_;
    Sequence WaitForComplete();
};

} // namespace wt
