#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "AnimationClip.h"
#include "AnimatorParameter.h"
#include "AnimatorState.h"
#include "ClipPlayer.h"
#include "ClipSource.h"
#include "Component.h"
#include "TypeBuilder.h"

namespace wt {

// The parameters that drive an object's animation state (a door's "isOpen", a
// gorilla's "Attack" trigger) and the small state table they drive: each state plays
// a clip (its own `clips` or those of the clip file `library`), and the first
// transition whose conditions hold moves on, blending into the next clip. It starts in
// `defaultState` (the first state when empty) the first time it is enabled.
// Values and the playing state are remembered across disable and enable: the clip
// pauses and resumes. Rebind returns to the authored defaults and the default state.
// Setting a parameter the defaults do not name creates it with the type of the call;
// using it as another type is refused with a warning.
class Animator : public Component {
public:
    std::vector<AnimatorParameter> parameters; // authored defaults
    float speed = 1;
    std::vector<AnimationClip> clips;
    std::string library;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;
    // The speed its walker moves at (a path follower sets it): a walk clip strides with it.
    float groundSpeed = 0;

    static void Describe(TypeBuilder<Animator>& t);

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // True once for each SetTrigger: the state machine consumes triggers through this.
    bool ConsumeTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;
    void Rebind();

    // The state playing; empty before the first update or without states.
    const std::string& state() const { return state_; }
    const ClipPlayer& player() const { return player_; }
    // Content check: states name clips it has, transitions name states, clips fit the object.
    void CheckContent();

    // Game seconds the animator has played, at its speed, while enabled and active.
    double playbackTime() const { return playbackTime_; }

    void OnEnable() override;
    // Moves between states and poses after every Update, so parameters set this frame
    // and objects switched on this frame show in it.
    void LateUpdate() override;

private:
    using Values = std::map<std::string, AnimatorParameter, std::less<>>;
    Values& values() const;
    const AnimatorParameter* Find(std::string_view name) const;
    void Set(std::string_view name, AnimatorParameterType type, float value);
    float Get(std::string_view name, AnimatorParameterType type) const;
    std::shared_ptr<const AnimationClip> FindClip(const std::string& name);
    const AnimatorState* FindState(std::string_view name) const;
    bool Holds(const AnimatorTransition& t) const;
    void Enter(const std::string& state, float blend);

    mutable Values values_;
    mutable bool loaded_ = false; // defaults are read on first use: fields arrive after construction
    double playbackTime_ = 0;
    ClipPlayer player_;
    std::string state_;
    ClipSource source_;
    bool changed_ = true; // a parameter or the state changed since the transitions were last tested
};

} // namespace wt
