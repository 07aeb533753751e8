#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "ParticleEffect.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "physics/Rigidbody.h"
#include "vehicle/VehicleController.h"

namespace wt {

// Sits on the root of every jeep, beside its vehicle controller: the one place where
// the level reacts to the jeep entering a trigger volume, chosen by the volume's tag.
// It also owns the jeep reset sequence.
class JeepController : public Component {
public:
    static inline Ref<JeepController> instance;

    Ref<VehicleController> vehicleController;
    Ref<ParticleEffect> checkPointCollect;
    Ref<ParticleEffect> CointCollect;
    Ref<GameObject> tochainObject;
    Ref<Rigidbody> tochainObjectRigidbody;
    std::vector<Ref<GameObject>> jeepCharacters;

    // One row of the trigger dispatch: a volume with this tag runs this action.
    struct TriggerAction {
        std::string_view tag;
        void (JeepController::*action)(GameObject& volume);
    };
    static std::span<const TriggerAction> TriggerTable();

    static constexpr float kUpgradedTorque = 300, kUpgradedRatio = 7;
    static constexpr float kNormalTorque = 150, kNormalRatio = 5;
    static constexpr float kNoFuelSpeed = 10, kNoFuelTorque = 10, kNoFuelDrag = 0.5f;

    static void Describe(TypeBuilder<JeepController>& t);

    void ResetJeep();
    Sequence WaitForResetJeep();
    // The player has the wheel: control on, engine running, no fade, pause or reset under way.
    bool PlayerDriving() const;
    void UpgradeEngine(bool upgrade);
    void Show4xGearsPopup();
    void ReduceSpeed();
    void HideJeepCharacters();
    void ShowJeepCharacters();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void CollectCheckpoint(GameObject& volume);
    void CollectCoin(GameObject& volume);
    void MeetGirl(GameObject& volume);
    void DropOff(GameObject& volume);
    void ReachFinish(GameObject& volume);
    void MeetGorilla(GameObject& volume);
    void HitGorilla(GameObject& volume);
    void PassTextPoint(GameObject& volume);
    void Hint4x(GameObject& volume);
    void MeetGiraffes(GameObject& volume);
    void MeetArmy(GameObject& volume);
    void RunOutOfFuel(GameObject& volume);
    void ReachFinal(GameObject& volume);
    void ReachMemories(GameObject& volume);

    void StopVehicle();
    void Halt();
    void KillEngine();
    void StartFade();
    void CallStoryOperation(GameObject& volume, std::string_view component, std::string_view operation);
    Rigidbody* body() const;
};

} // namespace wt
