#pragma once

#include <string>
#include <vector>

#include "TestWorld.h"

namespace wt {

// A test engine with the front end's types and a clean gameplay event hub.
class FrontWorld : public TestWorld {
protected:
    FrontWorld();
    ~FrontWorld() override;

    // A build list of the given scenes, each written with the given objects; the engine restarts.
    void WriteBuild(const std::vector<std::pair<std::string, std::string>>& scenes);
    std::string ActiveScene();
};

} // namespace wt
