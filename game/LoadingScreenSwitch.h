#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// A plain loading screen: activating its object resumes the game's time and switches
// to sceneName at the end of the frame.
class LoadingScreenSwitch : public Component {
public:
    std::string sceneName = "Menu";

    static void Describe(TypeBuilder<LoadingScreenSwitch>& t);

    void OnEnable() override;
};

} // namespace wt
