/*
 * Runs a small state machine that decides which clip plays on an object. Setters store named
 * parameter values and mark a change; LateUpdate then tests the transitions in authored order,
 * takes at most one per frame, enters its state and advances the clip player. Parameter lookups go
 * through values(), which fills the map from the authored list on first access. The state name
 * stays empty until OnEnable or LateUpdate enters the starting state, and Rebind empties it again
 * to start over.
 */
#include "Animator.h"

#include <cmath>

#include "ContentError.h"
#include "Debug.h"
#include "GameObject.h"
#include "Time.h"

namespace wt {
namespace {
const char* TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Bool: return "bool";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Trigger: return "trigger";
    }
    return "?";
}

bool Compatible(AnimatorParameterType have, AnimatorParameterType want) {
    // A trigger reads as a bool, as state conditions test it.
    return have == want || (have == AnimatorParameterType::Trigger && want == AnimatorParameterType::Bool);
}
} // namespace

void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Field("parameters", &Animator::parameters);
    t.Field("speed", &Animator::speed);
    t.Field("clips", &Animator::clips);
    t.Field("library", &Animator::library);
    t.Field("states", &Animator::states);
    t.Field("transitions", &Animator::transitions);
    t.Field("defaultState", &Animator::defaultState);
    t.Method("SetTrigger", &Animator::SetTrigger);
    t.Method("ResetTrigger", &Animator::ResetTrigger);
    t.Method("Rebind", &Animator::Rebind);
    t.Check(&Animator::CheckContent);
}

// Const getters reach this too, hence the lazy fill behind a const method. Of two authored
// parameters with the same name the later one wins, and edits to the list after the first access
// have no effect until Rebind clears the loaded flag.
Animator::Values& Animator::values() const {
    if (!loaded_) {
        loaded_ = true;
        for (const AnimatorParameter& p : parameters) values_.insert_or_assign(p.name, p);
    }
    return values_;
}

const AnimatorParameter* Animator::Find(std::string_view name) const {
    const Values& v = values();
    auto it = v.find(name);
    return it == v.end() ? nullptr : &it->second;
}

// An existing parameter needs an exact type match: GetBool may read a trigger, but SetBool on one
// only logs a warning. Writing the value already held marks no change, so game code can set a
// parameter every frame without having the transitions tested again.
void Animator::Set(std::string_view name, AnimatorParameterType type, float value) {
    Values& v = values();
    auto it = v.find(name);
    if (it == v.end()) {
        v.emplace(std::string(name), AnimatorParameter{std::string(name), type, value});
        changed_ = true;
        return;
    }
    if (it->second.type != type) {
        Debug::LogWarning("Animator on '" + gameObject().name() + "': parameter '" + std::string(name) + "' is " +
                          TypeName(it->second.type) + ", not " + TypeName(type));
        return;
    }
    if (it->second.value != value) changed_ = true;
    it->second.value = value;
}

// A missing parameter or an incompatible type reads as 0, without a warning.
float Animator::Get(std::string_view name, AnimatorParameterType type) const {
    const AnimatorParameter* p = Find(name);
    return p && Compatible(p->type, type) ? p->value : 0.0f;
}

void Animator::SetBool(std::string_view name, bool value) {
    Set(name, AnimatorParameterType::Bool, value ? 1.0f : 0.0f);
}
bool Animator::GetBool(std::string_view name) const { return Get(name, AnimatorParameterType::Bool) != 0; }

void Animator::SetInteger(std::string_view name, int value) {
    Set(name, AnimatorParameterType::Int, static_cast<float>(value));
}
// Values are held as floats, so ints are exact only up to 16777216. An authored 2.5 reads as 3
// here, while Holds compares the unrounded 2.5.
int Animator::GetInteger(std::string_view name) const {
    return static_cast<int>(std::lround(Get(name, AnimatorParameterType::Int)));
}

void Animator::SetFloat(std::string_view name, float value) { Set(name, AnimatorParameterType::Float, value); }
float Animator::GetFloat(std::string_view name) const { return Get(name, AnimatorParameterType::Float); }

void Animator::SetTrigger(const std::string& name) { Set(name, AnimatorParameterType::Trigger, 1); }
void Animator::ResetTrigger(const std::string& name) { Set(name, AnimatorParameterType::Trigger, 0); }

bool Animator::ConsumeTrigger(std::string_view name) {
    auto& v = values();
    auto it = v.find(name);
    if (it == v.end() || it->second.type != AnimatorParameterType::Trigger || it->second.value == 0) return false;
    it->second.value = 0;
    changed_ = true;
    return true;
}

bool Animator::HasParameter(std::string_view name) const { return Find(name) != nullptr; }

// Playback stops at once, but the starting state is entered by whichever of OnEnable and
// LateUpdate runs next, as both look for an empty state name.
void Animator::Rebind() {
    values_.clear();
    loaded_ = false;
    playbackTime_ = 0;
    player_.Stop();
    state_.clear();
    changed_ = true;
}

std::shared_ptr<const AnimationClip> Animator::FindClip(const std::string& name) {
    return source_.Find(clips, library, name, "Animator on '" + gameObject().name() + "'");
}

const AnimatorState* Animator::FindState(std::string_view name) const {
    for (const AnimatorState& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// Every condition must pass, so a transition without conditions holds whenever it is tested. A
// parameter that does not exist counts as 0: If fails, IfNot passes, and Less with a threshold of
// 1 passes.
bool Animator::Holds(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameter* p = Find(c.parameter);
        const float v = p ? p->value : 0.0f;
        switch (c.mode) {
        case ConditionMode::If:
            if (v == 0) return false;
            break;
        case ConditionMode::IfNot:
            if (v != 0) return false;
            break;
        case ConditionMode::Greater:
            if (!(v > c.threshold)) return false;
            break;
        case ConditionMode::Less:
            if (!(v < c.threshold)) return false;
            break;
        case ConditionMode::Equals:
            if (v != c.threshold) return false;
            break;
        }
    }
    return true;
}

void Animator::Enter(const std::string& state, float blend) {
    state_ = state;
    changed_ = true; // the new state's own transitions may already hold
    const AnimatorState* s = FindState(state);
    std::shared_ptr<const AnimationClip> c = s ? FindClip(s->clip) : nullptr;
    if (!c) {
        player_.Stop(); // a state without a clip holds the pose it was left in
        return;
    }
    // The blend applies only when the player already has a clip to blend from; otherwise the new
    // clip starts with a blend of 0.
    player_.Play(gameObject(), std::move(c), player_.clip() ? blend : 0.0f);
}

// Throws at the first mismatch. An empty clip, an empty `from` and an empty default state are
// allowed, since each has a meaning at run time. Condition parameters are not checked, because
// Holds accepts unknown names.
void Animator::CheckContent() {
    source_.Check(clips, library, gameObject());
    for (const AnimatorState& s : states)
        if (!s.clip.empty() && !FindClip(s.clip))
            throw ContentError("state '" + s.name + "' plays clip '" + s.clip + "', which the animator lacks");
    for (const AnimatorTransition& t : transitions) {
        if (!t.from.empty() && !FindState(t.from))
            throw ContentError("a transition leaves state '" + t.from + "', which the animator lacks");
        if (!FindState(t.to)) throw ContentError("a transition enters state '" + t.to + "', which the animator lacks");
    }
    if (!defaultState.empty() && !FindState(defaultState))
        throw ContentError("default state '" + defaultState + "' is not one of the states");
}

// Only an empty state name leads to a fresh start; after a disable the name is still set, so the
// clip carries on where it was.
void Animator::OnEnable() {
    if (!states.empty() && state_.empty()) Enter(defaultState.empty() ? states.front().name : defaultState, 0);
}

void Animator::LateUpdate() {
    const double dt = static_cast<double>(Time::deltaTime()) * speed;
    playbackTime_ += dt;
    if (states.empty()) return;
    if (state_.empty()) Enter(defaultState.empty() ? states.front().name : defaultState, 0);
    if (changed_) { // transitions test only parameters: they hold or fail as they did until one changes
        // Cleared before the loop, because ConsumeTrigger and Enter set it again. That makes the
        // next frame test the transitions of the new state; clearing it afterwards would lose that
        // test.
        changed_ = false;
        for (const AnimatorTransition& t : transitions) {
            // A transition into the current state is skipped before its conditions are looked at,
            // so it neither restarts the clip nor uses up a trigger.
            if ((!t.from.empty() && t.from != state_) || t.to == state_ || !Holds(t)) continue;
            // Non-triggers and unset triggers are left alone by ConsumeTrigger, so all condition
            // names can be passed to it.
            for (const AnimatorCondition& c : t.conditions) ConsumeTrigger(c.parameter);
            Enter(t.to, t.blend);
            break;
        }
    }
    const AnimationClip* c = player_.clip();
    // A clip started this frame is not advanced until the next one; otherwise it would lose the
    // first frame's worth of its motion.
    if (!c || !player_.playing() || Time::frameCount() == player_.startFrame()) return;
    const double step = c->unscaled ? static_cast<double>(Time::unscaledDeltaTime()) * speed : dt;
    player_.Advance(step * ClipPlayer::Rate(*c, groundSpeed), *this);
}

} // namespace wt
