#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// A timed direct switch to a named scene, without a progress bar.
class LoadSceneManager : public Component {
public:
    float delay = 3;
    std::string sceneName = "MainMenu";

    static void Describe(TypeBuilder<LoadSceneManager>& t);

    void LoadScene();

    void Start() override;
};

} // namespace wt
