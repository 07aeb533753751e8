#pragma once

#include <cmath>

#include "engine/Engine.h"

namespace wt {

// Whether a whole second of real time has passed since the last checksum; both the recorder
// and the replayer ask it at the same point of the frame.
class ChecksumClock {
public:
    bool Due() {
        const long long second = static_cast<long long>(std::floor(Engine::current().time().realtimeSinceStartup));
        if (second <= last_) return false;
        last_ = second;
        return true;
    }

private:
    long long last_ = 0;
};

} // namespace wt
