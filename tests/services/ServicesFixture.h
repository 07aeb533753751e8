#pragma once

#include "TestWorld.h"
#include "config/AdConstants.h"
#include "services/Services.h"

namespace wt {

// A TestWorld whose process-wide services and ad switches start fresh and end clean.
class ServicesWorld : public TestWorld {
protected:
    ServicesWorld() {
        Services::Reset();
        AdConstants::ResetVariables();
    }
    ~ServicesWorld() override {
        Services::Reset();
        AdConstants::ResetVariables();
    }
};

} // namespace wt
