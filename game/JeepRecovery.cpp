/*
 * Measures how long each of three conditions has held without a break and asks JeepController for
 * a reset when one reaches its limit. Update clears the timers whenever the player is not driving,
 * and again after a reset request, so the next one needs a full new wait.
 */
#include "JeepRecovery.h"

#include <cmath>
#include <string>

#include "JeepController.h"
#include "UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "physics/PhysicsWorld.h"
#include "physics/TerrainCollider.h"

namespace wt {

void JeepRecovery::Describe(TypeBuilder<JeepRecovery>& t) {
    t.Field("tippedSeconds", &JeepRecovery::tippedSeconds);
    t.Field("belowSeconds", &JeepRecovery::belowSeconds);
    t.Field("stuckSeconds", &JeepRecovery::stuckSeconds);
    t.Field("floorHeight", &JeepRecovery::floorHeight);
}

void JeepRecovery::Start() {
    jeep_ = GetComponent<JeepController>();
    anchor_ = transform().position();
}

void JeepRecovery::Restart() {
    tipped_ = below_ = stuck_ = 0;
    anchor_ = transform().position();
}

bool JeepRecovery::Tipped() const { return transform().up().y < kTippedUp; }

bool JeepRecovery::BelowTheWorld() const {
    const Vector3 middle = transform().TransformPoint({0, 0.9f, 0});
    if (middle.y < floorHeight) return true;
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!world) return false;
    // Nothing under it: off the edge. Ground over it: fallen through.
    // Over the ground and under none: what nearly every frame finds, known without a ray.
    if (world->OverGround(middle, kGroundRay)) return false;
    const Rigidbody* self = jeep_->vehicleController->rigidbody();
    RaycastHit hit;
    if (!world->RaycastPast(middle, -Vector3::up(), kGroundRay, hit, self)) return true;
    // Terrain overhead means the jeep is under the ground; a hit on another collider, such as a
    // bridge, does not count.
    return world->RaycastPast(middle, Vector3::up(), kGroundRay, hit, self) &&
           dynamic_cast<const TerrainCollider*>(hit.collider) != nullptr;
}

bool JeepRecovery::Stuck() {
    // Progress is measured from the anchor, not from frame to frame, so slow creeping counts. At 1
    // km/h the jeep covers 1.5 m in about 5.4 s, which clears the timer before the default 7 s.
    if (Vector3::Distance(transform().position(), anchor_) > kStuckMetres) {
        anchor_ = transform().position();
        return false;
    }
    const UIManager* ui = UIManager::instance.get();
    if (ui && ui->_use4xPopup && ui->_use4xPopup->activeInHierarchy()) return false;
    return std::fabs(Input::GetAxis("Vertical")) > kThrottleHeld &&
           std::fabs(jeep_->vehicleController->speed()) < kStuckKmh;
}

void JeepRecovery::Watch(float& since, bool now, float limit, std::string_view why, float dt) {
    // One frame without the condition starts the count again from zero.
    since = now ? since + dt : 0;
    // Once one rule has asked for a reset, the later ones in the same frame still count but do not
    // ask again.
    if (reset_ || since < limit) return;
    reset_ = true;
    Debug::Log("Jeep: automatic reset (" + std::string(why) + ")");
    jeep_->ResetJeep();
}

void JeepRecovery::Update() {
    // BelowTheWorld and Stuck use both pointers unchecked, so this test must come before them.
    if (!jeep_ || !jeep_->vehicleController || !jeep_->PlayerDriving()) {
        Restart();
        return;
    }
    const float dt = Time::deltaTime();
    reset_ = false;
    Watch(tipped_, Tipped(), tippedSeconds, transform().up().y < 0 ? "upside down" : "on its side", dt);
    Watch(below_, BelowTheWorld(), belowSeconds, "below the world", dt);
    Watch(stuck_, Stuck(), stuckSeconds, "stuck", dt);
    if (reset_) Restart();
}

} // namespace wt
