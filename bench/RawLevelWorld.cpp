/*
 * Builds a level directly as Bullet objects from the game's JSON content and steps it with the
 * jeep driving in it. The constructor finds the spawn point, walks the level's object tree into
 * static colliders, trigger volumes and route points, then assembles the jeep as a raycast vehicle
 * at the spawn. A caller alternates SteerTowards with Step, which sets the wheel forces, advances
 * Bullet by one tick and recounts the trigger overlaps. Bullet keeps only raw pointers, so the
 * member containers own the shapes, height samples and bodies for as long as the world refers to
 * them.
 */
#include "RawLevelWorld.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include "engine/FieldCodec.h"
#include "physics/CollisionGroups.h"

namespace wt {
namespace {

constexpr float kStep = 1.0f / 60.0f;
// Degrees in one radian: dividing by it turns the content's angles into the radians Bullet takes.
constexpr float kDegrees = 57.29578f;
constexpr float kGravity = 9.81f;

// Throws when the file can't be opened, and the parser throws on malformed JSON, so callers never
// get an empty document in place of a failure.
nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return nlohmann::json::parse(in);
}

btVector3 Vec(const nlohmann::json& v) { return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>()}; }

// The fallback stands in only for an absent key; a key with fewer than three numbers throws.
btVector3 Vec(const nlohmann::json& j, const char* key, btVector3 fallback) {
    return j.contains(key) ? Vec(j.at(key)) : fallback;
}

float Num(const nlohmann::json& j, const char* key, float fallback) {
    return j.contains(key) ? j.at(key).get<float>() : fallback;
}

// The content's Euler angles in degrees: about y, then x, then z.
btQuaternion Euler(btVector3 d) {
    auto turn = [](btVector3 axis, float degrees) { return btQuaternion(axis, degrees / kDegrees); };
    // A quaternion product applies its rightmost factor first, so a vector is turned about the
    // fixed z axis, then x, then y.
    return turn({0, 1, 0}, d.y()) * turn({1, 0, 0}, d.x()) * turn({0, 0, 1}, d.z());
}

// Gives a reference to one shared empty array when the key is absent, so callers can loop without
// a check or a copy. Otherwise the result points into the object and lives only as long as it
// does.
const nlohmann::json& List(const nlohmann::json& object, const char* key) {
    static const nlohmann::json kNone = nlohmann::json::array();
    const auto it = object.find(key);
    return it == object.end() ? kNone : *it;
}

// Looks at direct children only and returns the first match, as a pointer into the given document,
// or null.
const nlohmann::json* Child(const nlohmann::json& object, const std::string& name) {
    for (const auto& c : List(object, "children"))
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

// Bullet's own vehicle raycaster hits rigid bodies only, never static scenery: wheel rays
// through the world's ray test, the solids only, past the chassis they start inside.
class WheelRays : public btVehicleRaycaster {
public:
    WheelRays(btCollisionWorld& world, const btCollisionObject& chassis) : world_(world), chassis_(chassis) {}

    // The vehicle takes a non-null return as ground under the wheel and null as a wheel in the
    // air. The result is filled only on a hit; its fraction, from 0 at the start of the ray to 1
    // at its end, becomes the suspension length.
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        struct Nearest : btCollisionWorld::ClosestRayResultCallback {
            Nearest(const btVector3& from, const btVector3& to, const btCollisionObject& skip)
                : ClosestRayResultCallback(from, to), skip(skip) {
                m_collisionFilterGroup = collision::kQuery;
                m_collisionFilterMask = collision::kSolids;
            }
            bool needsCollision(btBroadphaseProxy* proxy) const override {
                // The base check still applies the group and mask set above; this only adds the
                // exclusion of the one chassis.
                return proxy->m_clientObject != &skip && ClosestRayResultCallback::needsCollision(proxy);
            }
            const btCollisionObject& skip;
        } nearest(from, to, chassis_);
        world_.rayTest(from, to, nearest);
        if (!nearest.hasHit()) return nullptr;
        result.m_hitPointInWorld = nearest.m_hitPointWorld;
        result.m_hitNormalInWorld = nearest.m_hitNormalWorld.normalized();
        result.m_distFraction = nearest.m_closestHitFraction;
        return const_cast<btCollisionObject*>(nearest.m_collisionObject);
    }

private:
    btCollisionWorld& world_;
    const btCollisionObject& chassis_;
};

} // namespace

RawLevelWorld::RawLevelWorld(const std::filesystem::path& assets, int level) {
    world_.setGravity({0, -kGravity, 0});
    world_.setForceUpdateAllAabbs(false); // as the game: only moving bodies get new bounds
    const auto scene = ReadJson(assets / "Scenes/Gameplay.json");
    // Both pointers below point into the scene document, which therefore has to stay alive until
    // the spawn's pose is read.
    const nlohmann::json* spawns = nullptr;
    for (const auto& o : scene.at("objects"))
        if (o.value("name", "") == "Spawns") spawns = &o;
    const nlohmann::json* spawn = spawns ? Child(*spawns, "Level" + std::to_string(level)) : nullptr;
    if (!spawn) throw std::runtime_error("Gameplay.json has no spawn point for level " + std::to_string(level));
    AddObjects(ReadJson(assets / ("Levels/Level_" + std::to_string(level) + ".json")),
               {btTransform::getIdentity(), {1, 1, 1}});
    btTransform at(Euler(Vec(*spawn, "rotation", {0, 0, 0})), Vec(*spawn, "position", {0, 0, 0}));
    AddJeep(ReadJson(assets / "Jeep/Jeep_0.json"), at);
}

// The vehicle goes first because it acts on the chassis. Everything is taken out of the world
// here, before the owning members are destroyed and its pointers would dangle.
RawLevelWorld::~RawLevelWorld() {
    if (vehicle_) world_.removeVehicle(vehicle_.get());
    if (chassis_) world_.removeRigidBody(chassis_.get());
    for (auto& o : objects_) world_.removeCollisionObject(o.get());
}

// Walks the tree depth first, handing each object's world pose down to its children. An inactive
// object takes its whole subtree with it.
void RawLevelWorld::AddObjects(const nlohmann::json& object, const Pose& parent) {
    if (!object.value("active", true)) return; // not in the world while the level starts
    const btVector3 local = Vec(object, "position", {0, 0, 0});
    Pose pose;
    // The parent's scale stretches the child's offset, not the child's own turn.
    pose.placement = parent.placement * btTransform(Euler(Vec(object, "rotation", {0, 0, 0})), local * parent.scale);
    // Scales multiply component by component down the tree: under a parent of scale 2, a child of
    // scale 3 ends up at 6, and its offset of 3 becomes 6.
    pose.scale = parent.scale * Vec(object, "scale", {1, 1, 1});
    for (const auto& c : List(object, "components")) {
        const std::string type = c.value("type", "");
        if (type == "TerrainCollider") AddTerrain(c, pose);
        if (type == "BoxCollider") AddBox(c, pose);
        if (type == "AutopilotRoute")
            for (const auto& point : c.at("points")) route_.push_back(pose.placement * Vec(point));
    }
    for (const auto& child : List(object, "children")) AddObjects(child, pose);
}

void RawLevelWorld::AddTerrain(const nlohmann::json& component, const Pose& pose) {
    const int columns = component.at("columns").get<int>(), rows = component.at("rows").get<int>();
    const float cell = component.at("cellSize").get<float>();
    const nlohmann::json& samples = component.at("heights");
    // Samples come either as a text of numbers or as a plain array. They are stored in a member
    // because Bullet's height field keeps a pointer to them and makes no copy.
    heights_.push_back(samples.is_string() ? codec::NumbersInText(samples.get<std::string>(), 1, "terrain heights")
                                           : samples.get<std::vector<float>>());
    const auto& h = heights_.back();
    // Bullet reads columns x rows samples without knowing the buffer's size, so a short list would
    // be read past its end. The cast comes first so that the product is not computed in int.
    if (h.size() != static_cast<std::size_t>(columns) * rows)
        throw std::runtime_error("terrain heights do not fill the grid");
    const auto [lo, hi] = std::minmax_element(h.begin(), h.end());
    // Flat ground would give a height range of zero, so the range is at least 0.01: samples all at
    // 2 give 2 to 2.01.
    const float low = *lo, high = std::max(*hi, *lo + 0.01f);
    auto shape =
        std::make_unique<btHeightfieldTerrainShape>(columns, rows, h.data(), 1.0f, low, high, 1, PHY_FLOAT, false);
    // The height field has a spacing of one unit between samples, so the cell size enters through
    // the scaling, along x and z only.
    shape->setLocalScaling(pose.scale * btVector3(cell, 1, cell));
    // Bullet centres a height field on its bounds; the grid's corner is the object's origin.
    const btVector3 centre((columns - 1) * cell * 0.5f, (low + high) * 0.5f, (rows - 1) * cell * 0.5f);
    btTransform placement = pose.placement;
    // With 101 columns 4 m apart, the centre lies 100 * 4 * 0.5 = 200 m along x from the corner,
    // before the object's own scale and turn.
    placement.setOrigin(pose.placement * (centre * pose.scale));
    AddStatic(std::move(shape), placement, false, Num(component, "friction", 0.5f));
}

void RawLevelWorld::AddBox(const nlohmann::json& component, const Pose& pose) {
    // Bullet takes half extents: a size of 2 under a scale of 3 gives 3.
    const btVector3 half = Vec(component, "size", {1, 1, 1}) * pose.scale * 0.5f;
    btTransform placement = pose.placement;
    placement.setOrigin(pose.placement * (Vec(component, "center", {0, 0, 0}) * pose.scale));
    // A mirroring, negative scale would make the half extents negative, hence the absolute values.
    AddStatic(std::make_unique<btBoxShape>(half.absolute()), placement, component.value("isTrigger", false),
              Num(component, "friction", 0.5f));
}

void RawLevelWorld::AddStatic(std::unique_ptr<btCollisionShape> shape, const btTransform& placement, bool trigger,
                              float friction) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape.get());
    object->setWorldTransform(placement);
    object->setFriction(friction);
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Bullet still finds contacts for such an object but does not push bodies out of it;
    // CountOverlaps relies on both.
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setActivationState(ISLAND_SLEEPING); // scenery: the world skips its bounds each step
    // Adding the object computes its bounds, and sleeping scenery does not get them refreshed, so
    // the shape and transform must be set before this call.
    world_.addCollisionObject(object.get(), trigger ? collision::kTrigger : collision::kStatic,
                              trigger ? collision::kTriggerMask : collision::kStaticMask);
    (trigger ? triggers_ : statics_) += 1;
    shapes_.push_back(std::move(shape));
    objects_.push_back(std::move(object));
}

void RawLevelWorld::AddJeep(const nlohmann::json& jeep, const btTransform& spawn) {
    const nlohmann::json *body = nullptr, *box = nullptr, *drive = nullptr;
    for (const auto& c : jeep.at("components")) {
        const std::string type = c.value("type", "");
        if (type == "Rigidbody") body = &c;
        if (type == "BoxCollider") box = &c;
        if (type == "VehicleController") drive = &c;
    }
    if (!body || !box || !drive)
        throw std::runtime_error("the jeep needs a Rigidbody, a BoxCollider and a VehicleController");
    mass_ = Num(*body, "mass", 1);
    const btVector3 com = Vec(*body, "centerOfMass", {0, 0, 0});
    auto chassisShape = std::make_unique<btCompoundShape>();
    auto boxShape = std::make_unique<btBoxShape>(Vec(*box, "size", {1, 1, 1}) * 0.5f);
    // Bullet puts a body's origin at its centre of mass, so the box and the wheels are shifted
    // back by it and the starting pose forward. With a centre of mass 0.4 up, a box centred at 0.9
    // sits at 0.5.
    chassisShape->addChildShape(btTransform(btQuaternion::getIdentity(), Vec(*box, "center", {0, 0, 0}) - com),
                                boxShape.get());
    btVector3 inertia(0, 0, 0);
    chassisShape->calculateLocalInertia(mass_, inertia);
    motion_ = std::make_unique<btDefaultMotionState>(spawn * btTransform(btQuaternion::getIdentity(), com));
    chassis_ = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(mass_, motion_.get(), chassisShape.get(), inertia));
    chassis_->setFriction(Num(*box, "friction", 0.5f));
    const float angularDrag = Num(*body, "angularDrag", 0.05f), drag = Num(*body, "drag", 0);
    // Bullet multiplies velocity by (1 - damping)^dt, so this conversion makes it decay as
    // exp(-drag * dt). A drag of 0.05 gives a damping of about 0.049, and a drag of 0 gives none.
    chassis_->setDamping(1 - std::exp(-drag), 1 - std::exp(-angularDrag));
    world_.addRigidBody(chassis_.get(), collision::kDynamic, collision::kDynamicMask);
    // Engine forces don't wake a sleeping body, so a chassis that fell asleep at rest would not
    // drive off again.
    chassis_->forceActivationState(DISABLE_DEACTIVATION);
    shapes_.push_back(std::move(boxShape));
    shapes_.push_back(std::move(chassisShape));

    // The controller's tuning, where the jeep's content leaves it at its defaults.
    engineTorque_ = Num(*drive, "maxEngineTorque", 150);
    finalDrive_ = Num(*drive, "finalDriveRatio", 5);
    driveType_ = drive->value("driveType", 1);
    maxSteerRadians_ = Num(*drive, "maxSteerAngle", 35) / kDegrees;
    btRaycastVehicle::btVehicleTuning tuning;
    raycaster_ = std::make_unique<WheelRays>(world_, *chassis_);
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, chassis_.get(), raycaster_.get());
    // Right is x, up is y and forward is z; SteerTowards measures its angle in the same axes.
    vehicle_->setCoordinateSystem(0, 1, 2);
    for (const auto& w : drive->at("wheels")) {
        const float radius = Num(w, "radius", 0.4f);
        const bool steer = w.value("steer", false);
        vehicle_->addWheel(Vec(w, "position", {0, 0, 0}) - com, {0, -1, 0}, {-1, 0, 0},
                           Num(w, "suspensionRestLength", 0.3f), radius, tuning, steer);
        // The reference is to the wheel just added and is good only until the next addWheel, which
        // may move the wheel array.
        btWheelInfo& info = vehicle_->getWheelInfo(vehicle_->getNumWheels() - 1);
        info.m_suspensionStiffness = Num(*drive, "suspensionStiffness", 35);
        info.m_wheelsDampingCompression = Num(*drive, "dampingCompression", 4.4f);
        info.m_wheelsDampingRelaxation = Num(*drive, "dampingRelaxation", 2.3f);
        info.m_frictionSlip = Num(*drive, "frictionSlip", 2.0f);
        info.m_rollInfluence = Num(*drive, "rollInfluence", 0.1f);
        info.m_maxSuspensionForce = Num(*drive, "maxSuspensionForce", 100000);
        // Bullet wants this one in centimetres: 0.3 m becomes 30.
        info.m_maxSuspensionTravelCm = Num(*drive, "maxSuspensionTravel", 0.3f) * 100;
        // One entry per wheel, in the order of addWheel, since Step uses Bullet's wheel index for
        // both lists.
        steeredWheels_.push_back(steer);
        wheelRadii_.push_back(radius);
    }
    vehicle_->resetSuspension();
    world_.addVehicle(vehicle_.get()); // Bullet updates it inside each step
}

void RawLevelWorld::Step(float throttle, float steer) {
    int driven = 0;
    // Drive type 2 drives every wheel, any other value just the unsteered ones.
    for (bool s : steeredWheels_) driven += (driveType_ == 2 || !s) ? 1 : 0;
    const float rolling = 0.015f * mass_ * kGravity / static_cast<float>(steeredWheels_.size());
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
        const bool drives = driveType_ == 2 || !steeredWheels_[i];
        // Torque over radius is force, shared among the driven wheels. The defaults at throttle
        // 0.6 with two driven wheels of radius 0.4 give 150 * 5 * 0.6 / (2 * 0.4) = 562.5 N each.
        // The division is reached only for a wheel that was itself counted, so the count is not
        // zero there.
        const float force = drives ? engineTorque_ * finalDrive_ * throttle / (driven * wheelRadii_[i]) : 0;
        vehicle_->applyEngineForce(force, i);
        // Bullet's brake is an impulse limit per step, hence force times step time. It stands for
        // rolling resistance on wheels without engine force, as Bullet ignores the brake on the
        // others.
        vehicle_->setBrake(force == 0 ? rolling * kStep : 0, i);
        vehicle_->setSteeringValue(steeredWheels_[i] ? steer * maxSteerRadians_ : 0, i);
    }
    // Time step and fixed substep are equal, so each call runs exactly one tick without
    // interpolation. The vehicle reads the wheel settings during it, so they must be set first.
    world_.stepSimulation(kStep, 1, kStep);
    CountOverlaps();
}

void RawLevelWorld::CountOverlaps() {
    overlaps_ = 0;
    const int count = dispatcher_.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
        // True when exactly one of the two has no contact response, that is, a trigger volume
        // against something solid.
        const bool trigger = m->getBody0()->hasContactResponse() != m->getBody1()->hasContactResponse();
        // Bullet also keeps points that are close but still apart, so only a negative distance is
        // an overlap. A manifold counts once, however many of its points are inside.
        for (int p = 0; trigger && p < m->getNumContacts(); ++p)
            if (m->getContactPoint(p).getDistance() < 0) {
                ++overlaps_;
                break;
            }
    }
}

float RawLevelWorld::SteerTowards(const btVector3& target) const {
    const btVector3 local = chassis_->getWorldTransform().invXform(target);
    // Step multiplies by the same maximum angle, so within the lock the wheels point straight at
    // the target. With the default 35 degrees, a target 5 along x and 10 ahead gives 0.464 / 0.611
    // = 0.76; one far to the side or behind gives full lock.
    return std::clamp(std::atan2(local.x(), local.z()) / maxSteerRadians_, -1.0f, 1.0f);
}

float RawLevelWorld::kmh() const { return vehicle_->getCurrentSpeedKmHour(); }

} // namespace wt
