#pragma once

// Small content for the gameplay tests, authored as the real scene and templates are.
namespace wt::content {

// A jeep: one body box on four wheels, two riders and a tow object behind it.
inline constexpr const char* kJeep = R"({"name": "Jeep", "tag": "Player", "components": [
    {"type": "Rigidbody", "mass": 1500, "centerOfMass": [0, 0.4, 0]},
    {"type": "BoxCollider", "size": [1.8, 0.8, 4.0], "center": [0, 0.9, 0]},
    {"type": "VehicleController", "canControl": false, "engineRunning": false,
     "maxEngineTorque": 200, "finalDriveRatio": 6, "driveType": 2, "wheels": [
        {"position": [-0.8, 0.5, 1.4], "steer": true}, {"position": [0.8, 0.5, 1.4], "steer": true},
        {"position": [-0.8, 0.5, -1.4]}, {"position": [0.8, 0.5, -1.4]}]},
    {"type": "JeepController", "checkPointCollect": "Jeep/CheckpointBurst", "CointCollect": "Jeep/CoinBurst",
     "tochainObject": "Jeep/Tow", "tochainObjectRigidbody": "Jeep/Tow",
     "jeepCharacters": ["Jeep/Driver", "Jeep/Friend"]}],
  "children": [
    {"name": "CheckpointBurst", "components": [{"type": "ParticleEffect"}],
     "children": [{"name": "Spark", "position": [0.5, 0, 0]}]},
    {"name": "CoinBurst", "components": [{"type": "ParticleEffect"}],
     "children": [{"name": "Spark", "position": [0, 0.5, 0]}]},
    {"name": "Driver", "active": false},
    {"name": "Friend", "active": false},
    {"name": "Tow", "active": false, "position": [0, 0, -8], "components": [
        {"type": "Rigidbody", "isKinematic": true}, {"type": "BoxCollider", "size": [1.6, 1, 3]}]}]})";

// The gameplay scene: the manager, five spawn points, the follow camera, flat ground and the HUD.
inline constexpr const char* kGameplay = R"({"objects": [
  {"name": "Game", "components": [{"type": "GameManager", "vehicleCamera": "Camera",
     "playerSpawnPoints": ["Spawns/S0", "Spawns/S1", "Spawns/S2", "Spawns/S3", "Spawns/S4"]}]},
  {"name": "Spawns", "children": [
     {"name": "S0", "position": [0, 0.3, 0]}, {"name": "S1", "position": [10, 0.3, 0], "rotation": [0, 90, 0]},
     {"name": "S2", "position": [20, 0.3, 0]}, {"name": "S3", "position": [30, 0.3, 0]},
     {"name": "S4", "position": [40, 0.3, 0]}]},
  {"name": "Camera", "components": [{"type": "VehicleCamera"}]},
  {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [2000, 1, 2000]}]},
  {"name": "Canvas", "components": [{"type": "UIManager",
     "_2xUpgrade": "Canvas/HUD/Upgrade2x", "_4xUpgrade": "Canvas/HUD/Upgrade4x", "_4xHand": "Canvas/HUD/Hand",
     "_use4xPopup": "Canvas/Use4x", "playerUI": "Canvas/HUD", "startEngineButton": "Canvas/StartEngine",
     "levelCompleteUI": "Canvas/LevelComplete", "feulIsLow": "Canvas/FuelLow", "loadingMenu": "Canvas/LoadingMenu",
     "loadingGamePlay": "Canvas/LoadingGameplay", "pausePanel": "Canvas/Pause", "levelCount": "Canvas/HUD/Level",
     "fadeInout": "Canvas/Fade", "red_adIcon": "Canvas/HUD/Redo/AdIcon", "redoButton": "Canvas/HUD/Redo"}],
   "children": [
     {"name": "HUD", "active": false, "children": [
        {"name": "Upgrade2x", "components": [{"type": "Button", "onClick": [
            {"target": "Game", "component": "GameManager", "method": "UpgradeJeepEngine"}]}]},
        {"name": "Upgrade4x", "active": false, "components": [{"type": "Button", "onClick": [
            {"target": "Game", "component": "GameManager", "method": "UpgradeJeepEngine"}]}]},
        {"name": "Hand", "active": false},
        {"name": "Level", "components": [{"type": "Text"}]},
        {"name": "Redo", "components": [{"type": "Button", "onClick": [
            {"target": "Game", "component": "GameManager", "method": "ResetCar"}]}],
         "children": [{"name": "AdIcon", "active": false}]}]},
     {"name": "StartEngine", "active": false, "components": [{"type": "Button", "onClick": [
        {"target": "Game", "component": "GameManager", "method": "EngineStart"}]}]},
     {"name": "Use4x", "active": false},
     {"name": "LevelComplete", "active": false},
     {"name": "FuelLow", "active": false},
     {"name": "LoadingMenu", "active": false, "components": [{"type": "LoadingScreenSwitch", "sceneName": "Menu"}]},
     {"name": "LoadingGameplay", "active": false, "components": [{"type": "LoadingScreenSwitch", "sceneName": "Gameplay"}]},
     {"name": "Pause", "active": false},
     {"name": "Fade", "active": false, "components": [
        {"type": "FadeInOut"},
        {"type": "Timeline", "events": [
            {"time": 0.5, "call": {"target": "Canvas/Fade", "component": "FadeInOut", "method": "OnFadeEvent"}},
            {"time": 1.0, "call": {"target": "Canvas/Fade", "component": "FadeInOut", "method": "OnComplete"}}]}]}]}]})";

} // namespace wt::content
