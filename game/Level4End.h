#pragma once

#include <vector>

#include "engine/Subscription.h"
#include "engine/Subscriptions.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "LevelEnd.h"

namespace wt {

// Level 4's end cutscene: the girl walks and talks, the helicopter lands, a soldier
// brings a fuel can; then the level-complete screen.
class Level4End : public LevelEnd {
public:
    std::vector<Ref<GameObject>> cutSceneCameras;
    Ref<GameObject> helicopter;
    Ref<GameObject> girl;
    Ref<GameObject> male;
    Ref<GameObject> fuelCaneSoldier;
    std::vector<Ref<GameObject>> PlayerJeeps;

    static void Describe(TypeBuilder<Level4End>& t);

    void OnCameraEnd();
    void ShowFuelSoldier();
    void OnPathEnd();

    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence WaitForEnd();
    static void SetTalk(const Ref<GameObject>& figure, bool talking);

    bool isCamEnd = false;
    bool showFuelsoldier = false;
    Subscription cameraEnd_;
    Subscriptions fuelSoldier_;
};

} // namespace wt
