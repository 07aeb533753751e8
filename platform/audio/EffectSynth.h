#pragma once

#include <vector>

namespace wt {

// The game's short sounds, made from oscillators, noise and ringing filters.
// Each comes out at its fixed length, peak-normalised.
class EffectSynth {
public:
    static constexpr double kEngineStartSeconds = 1.8;
    static constexpr double kHornSeconds = 0.7;
    static constexpr double kCheckpointSeconds = 1.0;
    static constexpr double kCoinSeconds = 0.4;
    static constexpr double kButtonClickSeconds = 0.06;
    static constexpr double kCameraClickSeconds = 0.3;
    static constexpr double kHelicopterSeconds = 2.0; // a whole number of blade passes: it loops cleanly

    static std::vector<float> EngineStart();
    static std::vector<float> Horn();
    static std::vector<float> Checkpoint();
    static std::vector<float> Coin();
    static std::vector<float> ButtonClick();
    static std::vector<float> CameraClick();
    static std::vector<float> Helicopter();
};

} // namespace wt
