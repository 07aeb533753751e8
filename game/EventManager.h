#pragma once

#include "engine/Event.h"

namespace wt {

// The process-wide hub of parameterless gameplay events through which the jeep's
// triggers, the fade overlay, the cutscene cameras and the level scripts signal each
// other. It outlives scenes; owners remove their own handlers when disabled.
class EventManager {
public:
    static inline Event<> onEngineStart;
    static inline Event<> onFadeIn;
    static inline Event<> onCameraEnd;
    static inline Event<> onLevelEnd;
    static inline Event<> onLevelStart;
    static inline Event<> onEnableCameraObjects;
    static inline Event<> onMainGorrila;
    static inline Event<> onGiraffaCross;
    static inline Event<> onArmyCross;
    static inline Event<> onFeulLow;
    static inline Event<> onGameEnd;
    static inline Event<> onMemories;

    // A new run of the game starts with no handlers (each test engine is one).
    static void ClearAll();
};

} // namespace wt
