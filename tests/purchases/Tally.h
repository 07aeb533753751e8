#pragma once

#include <string>
#include <vector>

#include "engine/Binding.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The target of a test scene's bindings: records each call with the text it was given.
class Tally : public Component {
public:
    std::vector<std::string> calls;

    void Hit(std::string text) { calls.push_back(text); }

    // A binding to Hit on this object, with an authored argument or none (the caller's).
    Binding To(const char* arg = nullptr) {
        return Binding{&gameObject(), "Tally", "Hit", arg ? nlohmann::json(arg) : nlohmann::json(), nullptr};
    }

    static void Describe(TypeBuilder<Tally>& t) { t.Method("Hit", &Tally::Hit); }
};

} // namespace wt
