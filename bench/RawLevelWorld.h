#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>
#include <nlohmann/json.hpp>

namespace wt {

// A story level's world in plain Bullet, with none of the engine around it: the level's
// height field, its static boxes and trigger volumes and the jeep at the level's spawn
// point on a btRaycastVehicle, all read from the shipped content. It is the yardstick the
// game's frame cost is measured against, so it keeps the game's Bullet settings (one step
// of 1/60 s, no substeps, the same collision filters, sleeping scenery, a boxed chassis)
// and does in each step only what any Bullet game must: drive the wheels, step the world
// and look through the contact manifolds for trigger overlaps.
class RawLevelWorld {
public:
    RawLevelWorld(const std::filesystem::path& assets, int level);
    ~RawLevelWorld();
    RawLevelWorld(const RawLevelWorld&) = delete;
    RawLevelWorld& operator=(const RawLevelWorld&) = delete;

    // One 1/60 s step with the given pedal (-1..1) and steering (-1..1).
    void Step(float throttle, float steer);

    // The steering (-1..1) that turns the jeep towards a point.
    float SteerTowards(const btVector3& target) const;
    // The level's autopilot route, start to finish.
    const std::vector<btVector3>& route() const { return route_; }
    int staticCount() const { return statics_; }
    int triggerCount() const { return triggers_; }
    // Trigger pairs the jeep overlapped in the last step.
    int overlaps() const { return overlaps_; }
    float kmh() const;
    btVector3 jeepPosition() const { return chassis_->getWorldTransform().getOrigin(); }

private:
    struct Pose {
        btTransform placement;
        btVector3 scale;
    };
    void AddObjects(const nlohmann::json& object, const Pose& parent);
    void AddTerrain(const nlohmann::json& component, const Pose& pose);
    void AddBox(const nlohmann::json& component, const Pose& pose);
    void AddStatic(std::unique_ptr<btCollisionShape> shape, const btTransform& placement, bool trigger, float friction);
    void AddJeep(const nlohmann::json& jeep, const btTransform& spawn);
    void CountOverlaps();

    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btCollisionObject>> objects_;
    std::vector<std::vector<float>> heights_;
    std::unique_ptr<btDefaultMotionState> motion_;
    std::unique_ptr<btRigidBody> chassis_;
    std::unique_ptr<btVehicleRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    std::vector<btVector3> route_;
    std::vector<bool> steeredWheels_;
    std::vector<float> wheelRadii_;
    int driveType_ = 1;
    float mass_ = 0;
    float engineTorque_ = 0;
    float finalDrive_ = 0;
    float maxSteerRadians_ = 0;
    int statics_ = 0;
    int triggers_ = 0;
    int overlaps_ = 0;
};

} // namespace wt
