#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "PcmClip.h"
#include "engine/AudioClip.h"

namespace wt {

// The game's sounds by name. Every clip is known, with its length, from the
// start; its samples are synthesised the first time it is asked for, so a run
// pays only for the sounds it plays. Names match ignoring case, spaces, "_" and "-".
class ClipLibrary {
public:
    static constexpr const char* kEngineStart = "engineStart";
    static constexpr const char* kHorn = "horn";
    static constexpr const char* kCheckpoint = "checkpoint";
    static constexpr const char* kCoin = "coin";
    static constexpr const char* kButtonClick = "buttonClick";
    static constexpr const char* kCameraClick = "cameraClick";
    static constexpr const char* kMenuMusic = "menuMusic";
    static constexpr const char* kCutsceneMusic = "cutsceneMusic";
    static constexpr const char* kHelicopter = "helicopter";
    static constexpr const char* kGameplayMusic[] = {"gameplayMusic1", "gameplayMusic2", "gameplayMusic3"};

    ClipLibrary();

    // The clip for a name, synthesised now if it was not yet; null (logged once
    // per name) when the library has no such sound.
    std::shared_ptr<const PcmClip> Get(std::string_view name);
    // Seconds the named clip lasts, 0 for an unknown name; synthesises nothing.
    double Length(std::string_view name) const;
    // An AudioClip that plays the named sound, for content and code to author:
    // its canonical name and the library's length. Empty for an unknown name.
    AudioClip Clip(std::string_view name) const;
    // The canonical names, one per sound.
    std::vector<std::string> Names() const;

private:
    struct Entry {
        std::string name;
        std::vector<std::string> keys; // the name's and its aliases' lookup keys
        double seconds;
        std::function<std::vector<float>()> synthesise;
        std::shared_ptr<const PcmClip> clip;
    };

    static constexpr std::size_t kNoEntry = static_cast<std::size_t>(-1);

    static std::string Key(std::string_view name);
    std::size_t IndexOf(std::string_view name) const;
    const Entry* Find(std::string_view name) const;
    Entry* Find(std::string_view name);

    std::vector<Entry> entries_;
    // Names as asked for, to their entry or kNoEntry: the sound backend asks for every
    // playing clip each frame, and building the key each time showed in profiles.
    mutable std::map<std::string, std::size_t, std::less<>> indexByName_;
    std::set<std::string> reportedUnknown_;
};

} // namespace wt
