#pragma once

#include <vector>

#include "GameEvent.h"

namespace wt {

// The process-wide hub of parameterless gameplay events through which the jeep's
// triggers, the fade overlay, the cutscene cameras and the level scripts signal each
// other. It outlives scenes; listeners hold a Subscription for as long as they listen.
class EventManager {
public:
    static inline GameEvent onEngineStart;
    static inline GameEvent onFadeIn;
    static inline GameEvent onCameraEnd;
    static inline GameEvent onLevelEnd;
    static inline GameEvent onLevelStart;
    static inline GameEvent onEnableCameraObjects;
    static inline GameEvent onMainGorrila;
    static inline GameEvent onGiraffaCross;
    static inline GameEvent onArmyCross;
    static inline GameEvent onFeulLow;
    static inline GameEvent onGameEnd;
    static inline GameEvent onMemories;

    static void Raise(const GameEvent& event) { event.event_.Invoke(); }

    // Drops every listener of the event, other objects' too: the owners whose
    // sequence closes a stretch of the story say so where they call it.
    static void Clear(GameEvent& event) { event.event_.Clear(); }

    // A new run of the game starts with no handlers (each test engine is one).
    static void ClearAll();

private:
    friend class GameEvent;
    static void Register(GameEvent& event) { Events().push_back(&event); }
    static std::vector<GameEvent*>& Events();
};

} // namespace wt
