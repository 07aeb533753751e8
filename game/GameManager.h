#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Subscription.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "vehicle/VehicleCamera.h"
#include "vehicle/VehicleController.h"

namespace wt {

// Builds one run of a level in the gameplay scene: the level and the jeep from their
// templates, the wait for the opening cutscene and the engine, and the hand-over to
// the player. It offers the operations the HUD buttons and level scripts call.
class GameManager : public Component {
public:
    static inline Ref<GameManager> instance;

    Ref<VehicleCamera> vehicleCamera;
    std::vector<Ref<GameObject>> playerSpawnPoints;
    Ref<GameObject> currentPlayer;
    bool isEngineUpgrade = false;
    bool isEngineStarted = false;
    Ref<GameObject> playerRespawnPoint;
    bool isLevelStarted = false;
    bool isTesting = false;
    int testLevel = 3;

    static constexpr int kLastLevel = 4;

    static void Describe(TypeBuilder<GameManager>& t);
    // Starts reading the level's and the jeep's templates on worker threads, from the moment a
    // level is chosen until the gameplay scene spawns them.
    static void PrefetchLevel(int level, int car);
    // The level the player most likely plays next, read while the screens before it show: the
    // furthest unlocked one when the menu opens. At a level's completion, the scenes of the
    // loading screens (the menu, the next level's gameplay).
    static void PrefetchAfterCompleting();
    static void PrefetchFurthestUnlocked();

    void EngineStart();
    void OnEngineStart();
    void LevelStart();
    void UpgradeJeepEngine();
    void Play_Music();
    void RestartGame();
    void NextLevel();
    void MainMenu();
    void ResetCar();
    void ResetJeep();

    // Advert and analytics hooks.
    void EngineStart_AD();
    void NextLevel_RewardedAD();
    void OnHome_Restart_AD();
    void CustomEvent(std::string eventName);
    void ResetCar_AD();
    void ResetJeep_AfterClose();

    // The spawn point of a level index, or null when the list has none for it.
    GameObject* SpawnPointOf(int level) const;
    VehicleController* playerVehicle() const { return vehicleController.get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    Subscription engineStart_;
    Subscription levelStart_;
    Sequence SpawnPlayer();
    bool SpawnLevel(int level);
    bool SpawnJeep(int level, int car);
    static void StartJeepReset();
    static void ReadAheadSceneOf(GameObject* loadingScreen);
    // A loading screen is already on its way to a scene. A second one would queue a load
    // that no screen ever lets go, and every later load would wait behind it.
    static bool LoadingShown();

    Ref<VehicleController> vehicleController;
};

} // namespace wt
