#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// A bound call whose target is looked up on this object when it runs, not when the scene
// loads: content can name an operation of a component that this build may not carry
// (the start-up chain's AdController.StartAdController). While nothing answers, a warning
// says so and nothing happens.
class LateBoundCall : public Component {
public:
    std::string component; // a registered component type on this object
    std::string method;    // one of its operations without an argument

    void Call();

    static void Describe(TypeBuilder<LateBoundCall>& t);
};

} // namespace wt
