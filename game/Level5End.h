#pragma once

#include "engine/Subscription.h"
#include "engine/TypeBuilder.h"
#include "LevelEnd.h"

namespace wt {

// Level 5's end: the "Final" trigger fades to the story's last level-complete screen.
class Level5End : public LevelEnd {
public:
    static void Describe(TypeBuilder<Level5End>& t);

    void OnGameEnd();

    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription gameEnd_;
};

} // namespace wt
