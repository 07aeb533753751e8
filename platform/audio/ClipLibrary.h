#pragma once

#include <cstddef>
#include <functional>
#include <future>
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
// start; its samples are synthesised when first asked for or, ahead of play, on a
// worker thread. The effects stay once made (small, and played again and again); a
// music clip stays only while it is held: by a source that has it (Hold) or by a voice
// that plays it, and is synthesised again, the same, when wanted after that.
// Names match ignoring case, spaces, "_" and "-".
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

    // Clips at most this long are effects, kept for the run once made.
    static constexpr double kEffectSeconds = 3.0;

    ClipLibrary();
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    // The clip for a name: what is made, what synthesis ahead made (waited for while it
    // runs), or synthesised now; null (logged once per name) when there is no such sound.
    std::shared_ptr<const PcmClip> Get(std::string_view name);
    // Keeps the named clips and only these of the music, starting synthesis ahead for
    // those not made. Unknown names are left to Get to report.
    void Hold(const std::vector<std::string_view>& names);
    // Starts synthesising every effect ahead, for the first time one is played.
    void PrefetchEffects();
    // Whether the named clip's samples exist now (made, not merely on its way).
    bool IsMade(std::string_view name) const;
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
        double seconds = 0;
        std::function<std::vector<float>()> synthesise;
        std::weak_ptr<const PcmClip> made;
        std::shared_ptr<const PcmClip> held;
        std::future<std::shared_ptr<const PcmClip>> ahead;
        bool wanted = false; // named by the last Hold

        bool effect() const { return seconds <= kEffectSeconds; }
    };

    static constexpr std::size_t kNoEntry = static_cast<std::size_t>(-1);

    void Add(std::string name, std::vector<std::string> aliases, double seconds,
             std::function<std::vector<float>()> synthesise);
    static std::string Key(std::string_view name);
    std::size_t IndexOf(std::string_view name) const;
    const Entry* Find(std::string_view name) const;
    Entry* Find(std::string_view name);
    static std::shared_ptr<const PcmClip> Synthesise(const Entry& entry);
    void StartAhead(Entry& entry);
    // Takes what the worker made into the entry; waits for it when wait is set.
    void PickUp(Entry& entry, bool wait);
    // Records a made clip; effects and wanted music are held, other music only while it plays.
    void Keep(Entry& entry, const std::shared_ptr<const PcmClip>& clip);

    // Never grown after construction: workers synthesise into entries by address.
    std::vector<Entry> entries_;
    // Names as asked for, to their entry or kNoEntry: the sound backend asks for every
    // playing clip each frame, and building the key each time showed in profiles.
    mutable std::map<std::string, std::size_t, std::less<>> indexByName_;
    std::set<std::string> reportedUnknown_;
    std::vector<std::string> heldNames_; // as the last Hold named them
    std::size_t ahead_ = 0;              // entries a worker is synthesising or has made, not yet picked up
};

} // namespace wt
