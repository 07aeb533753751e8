#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "AnimatorParameter.h"
#include "Component.h"
#include "TypeBuilder.h"

namespace wt {

// The parameters that drive an object's animation state (a door's "isOpen", a
// gorilla's "Attack" trigger). Values are remembered across disable and enable;
// Rebind returns them to the authored defaults. Setting a parameter the defaults do
// not name creates it with the type of the call; using it as another type is
// refused with a warning.
class Animator : public Component {
public:
    std::vector<AnimatorParameter> parameters; // authored defaults
    float speed = 1;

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

    // Game seconds the animator has played, at its speed, while enabled and active.
    double playbackTime() const { return playbackTime_; }

    void Update() override;

private:
    using Values = std::map<std::string, AnimatorParameter, std::less<>>;
    Values& values() const;
    const AnimatorParameter* Find(std::string_view name) const;
    void Set(std::string_view name, AnimatorParameterType type, float value);
    float Get(std::string_view name, AnimatorParameterType type) const;

    mutable Values values_;
    mutable bool loaded_ = false; // defaults are read on first use: fields arrive after construction
    double playbackTime_ = 0;
};

} // namespace wt
