#include "Animator.h"

#include <cmath>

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
    t.Method("SetTrigger", &Animator::SetTrigger);
    t.Method("ResetTrigger", &Animator::ResetTrigger);
    t.Method("Rebind", &Animator::Rebind);
}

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

void Animator::Set(std::string_view name, AnimatorParameterType type, float value) {
    Values& v = values();
    auto it = v.find(name);
    if (it == v.end()) {
        v.emplace(std::string(name), AnimatorParameter{std::string(name), type, value});
        return;
    }
    if (it->second.type != type) {
        Debug::LogWarning("Animator on '" + gameObject().name() + "': parameter '" + std::string(name) +
                          "' is " + TypeName(it->second.type) + ", not " + TypeName(type));
        return;
    }
    it->second.value = value;
}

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
    return true;
}

bool Animator::HasParameter(std::string_view name) const { return Find(name) != nullptr; }

void Animator::Rebind() {
    values_.clear();
    loaded_ = false;
    playbackTime_ = 0;
}

void Animator::Update() { playbackTime_ += static_cast<double>(Time::deltaTime()) * speed; }

} // namespace wt
