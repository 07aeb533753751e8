#include "ClipLibrary.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "EffectSynth.h"
#include "MusicSynth.h"
#include "MusicTheme.h"
#include "engine/Debug.h"

namespace wt {
namespace {

std::function<std::vector<float>()> Music(MusicTheme (*theme)()) {
    return [theme] { return MusicSynth(theme()).Render(); };
}

} // namespace

ClipLibrary::ClipLibrary() {
    // The AudioManager's own field names are accepted too, as content tends to use them.
    entries_ = {
        {kEngineStart, {}, EffectSynth::kEngineStartSeconds, &EffectSynth::EngineStart, nullptr},
        {kHorn, {"hornClip"}, EffectSynth::kHornSeconds, &EffectSynth::Horn, nullptr},
        {kCheckpoint, {}, EffectSynth::kCheckpointSeconds, &EffectSynth::Checkpoint, nullptr},
        {kCoin, {"coinCollect"}, EffectSynth::kCoinSeconds, &EffectSynth::Coin, nullptr},
        {kButtonClick, {}, EffectSynth::kButtonClickSeconds, &EffectSynth::ButtonClick, nullptr},
        {kCameraClick, {}, EffectSynth::kCameraClickSeconds, &EffectSynth::CameraClick, nullptr},
        {kHelicopter, {}, EffectSynth::kHelicopterSeconds, &EffectSynth::Helicopter, nullptr},
        {kCutsceneMusic, {}, MusicTheme::Cutscene().seconds(), Music(&MusicTheme::Cutscene), nullptr},
        {kMenuMusic, {}, MusicTheme::Menu().seconds(), Music(&MusicTheme::Menu), nullptr},
        {kGameplayMusic[0], {}, MusicTheme::Gameplay1().seconds(), Music(&MusicTheme::Gameplay1), nullptr},
        {kGameplayMusic[1], {}, MusicTheme::Gameplay2().seconds(), Music(&MusicTheme::Gameplay2), nullptr},
        {kGameplayMusic[2], {}, MusicTheme::Gameplay3().seconds(), Music(&MusicTheme::Gameplay3), nullptr},
    };
    for (Entry& e : entries_) {
        for (std::string& alias : e.keys) alias = Key(alias);
        e.keys.push_back(Key(e.name));
    }
}

std::string ClipLibrary::Key(std::string_view name) {
    std::string key;
    for (char c : name)
        if (c != ' ' && c != '_' && c != '-') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

std::size_t ClipLibrary::IndexOf(std::string_view name) const {
    if (auto known = indexByName_.find(name); known != indexByName_.end()) return known->second;
    const std::string key = Key(name);
    std::size_t index = kNoEntry;
    for (std::size_t i = 0; i < entries_.size() && index == kNoEntry; ++i)
        if (std::find(entries_[i].keys.begin(), entries_[i].keys.end(), key) != entries_[i].keys.end()) index = i;
    indexByName_.emplace(name, index);
    return index;
}

const ClipLibrary::Entry* ClipLibrary::Find(std::string_view name) const {
    const std::size_t index = IndexOf(name);
    return index == kNoEntry ? nullptr : &entries_[index];
}

ClipLibrary::Entry* ClipLibrary::Find(std::string_view name) {
    return const_cast<Entry*>(std::as_const(*this).Find(name));
}

std::shared_ptr<const PcmClip> ClipLibrary::Get(std::string_view name) {
    Entry* entry = Find(name);
    if (!entry) {
        if (reportedUnknown_.insert(std::string(name)).second)
            Debug::LogWarning("Sound: no clip named '" + std::string(name) + "', playing nothing");
        return nullptr;
    }
    if (!entry->clip) {
        auto clip = std::make_shared<PcmClip>();
        clip->name = entry->name;
        clip->samples = entry->synthesise();
        entry->clip = std::move(clip);
    }
    return entry->clip;
}

double ClipLibrary::Length(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? entry->seconds : 0.0;
}

AudioClip ClipLibrary::Clip(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? AudioClip{entry->name, static_cast<float>(entry->seconds)} : AudioClip{};
}

std::vector<std::string> ClipLibrary::Names() const {
    std::vector<std::string> names;
    for (const Entry& e : entries_) names.push_back(e.name);
    return names;
}

} // namespace wt
