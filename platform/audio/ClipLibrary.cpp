/*
 * Turns sound names into sample buffers, synthesised on request or ahead of time on worker
 * threads. A name is reduced to a key and matched to an entry; the entry's clip then arrives
 * through its future or is made on the spot, is watched by a weak pointer and, for effects and
 * wanted music, is owned as well. Get needs the clip at once and waits for it, while Hold and
 * PrefetchEffects only start work. The methods take no lock of their own, so calls on one library
 * must not overlap.
 */
#include "ClipLibrary.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <system_error>
#include <utility>

#include "EffectSynth.h"
#include "MusicSynth.h"
#include "MusicTheme.h"
#include "engine/Debug.h"

namespace wt {
namespace {

// Captures the function that builds the theme, not a theme, so the theme is built again on
// whichever thread makes the samples.
std::function<std::vector<float>()> Music(MusicTheme (*theme)()) {
    return [theme] { return MusicSynth(theme()).Render(); };
}

} // namespace

ClipLibrary::ClipLibrary() {
    // The AudioManager's own field names are accepted too, as content tends to use them.
    Add(kEngineStart, {}, EffectSynth::kEngineStartSeconds, &EffectSynth::EngineStart);
    Add(kHorn, {"hornClip"}, EffectSynth::kHornSeconds, &EffectSynth::Horn);
    Add(kCheckpoint, {}, EffectSynth::kCheckpointSeconds, &EffectSynth::Checkpoint);
    Add(kCoin, {"coinCollect"}, EffectSynth::kCoinSeconds, &EffectSynth::Coin);
    Add(kButtonClick, {}, EffectSynth::kButtonClickSeconds, &EffectSynth::ButtonClick);
    Add(kCameraClick, {}, EffectSynth::kCameraClickSeconds, &EffectSynth::CameraClick);
    Add(kHelicopter, {}, EffectSynth::kHelicopterSeconds, &EffectSynth::Helicopter);
    Add(kCutsceneMusic, {}, MusicTheme::Cutscene().seconds(), Music(&MusicTheme::Cutscene));
    Add(kMenuMusic, {}, MusicTheme::Menu().seconds(), Music(&MusicTheme::Menu));
    Add(kGameplayMusic[0], {}, MusicTheme::Gameplay1().seconds(), Music(&MusicTheme::Gameplay1));
    Add(kGameplayMusic[1], {}, MusicTheme::Gameplay2().seconds(), Music(&MusicTheme::Gameplay2));
    Add(kGameplayMusic[2], {}, MusicTheme::Gameplay3().seconds(), Music(&MusicTheme::Gameplay3));
    // Keys are built once all entries exist: aliases are reduced in place and the name's own key
    // is appended, so the coin answers to "coincollect" and "coin".
    for (Entry& e : entries_) {
        for (std::string& alias : e.keys) alias = Key(alias);
        e.keys.push_back(Key(e.name));
    }
}

void ClipLibrary::Add(std::string name, std::vector<std::string> aliases, double seconds,
                      std::function<std::vector<float>()> synthesise) {
    Entry& e = entries_.emplace_back();
    e.name = std::move(name);
    e.keys = std::move(aliases);
    e.seconds = seconds;
    e.synthesise = std::move(synthesise);
}

// Reduces "Camera_Click" and "camera click" alike to "cameraclick". The cast to unsigned char
// matters because std::tolower is undefined for negative values.
std::string ClipLibrary::Key(std::string_view name) {
    std::string key;
    for (char c : name)
        if (c != ' ' && c != '_' && c != '-') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// Remembers misses as well as hits, each under the exact spelling asked for. The cache is written
// even from const methods, so those are not free to run concurrently either.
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
    // std::as_const selects the const overload; without it this function would call itself for
    // ever.
    return const_cast<Entry*>(std::as_const(*this).Find(name));
}

ClipLibrary::~ClipLibrary() = default; // waits for the workers still synthesising

// Reads only the entry's name and synthesiser and touches no library state, which is what lets a
// worker run it.
std::shared_ptr<const PcmClip> ClipLibrary::Synthesise(const Entry& entry) {
    auto clip = std::make_shared<PcmClip>();
    clip->name = entry.name;
    clip->samples = entry.synthesise();
    return clip;
}

void ClipLibrary::StartAhead(Entry& entry) {
    // Samples still alive, or a future not yet picked up, mean there is nothing to start.
    if (!entry.made.expired() || entry.ahead.valid()) return;
    try {
        // The worker sees only the entry's name and synthesiser, which never change.
        entry.ahead = std::async(std::launch::async, [&entry] { return Synthesise(entry); });
        // Counted only after the launch succeeded, so a failed launch leaves both the count and
        // the future as they were.
        ++ahead_;
    } catch (const std::system_error&) {
        // No thread to spare: the clip is made when it first plays, as it would be unasked.
    }
}

// Without wait this is a poll with a zero timeout. Taking the result empties the future, so each
// launch is counted down once.
void ClipLibrary::PickUp(Entry& entry, bool wait) {
    if (!entry.ahead.valid()) return;
    if (!wait && entry.ahead.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    --ahead_;
    Keep(entry, entry.ahead.get());
}

void ClipLibrary::Keep(Entry& entry, const std::shared_ptr<const PcmClip>& clip) {
    entry.made = clip;
    if (entry.effect() || entry.wanted) entry.held = clip;
}

std::shared_ptr<const PcmClip> ClipLibrary::Get(std::string_view name) {
    Entry* entry = Find(name);
    if (!entry) {
        if (reportedUnknown_.insert(std::string(name)).second)
            Debug::LogWarning("Sound: no clip named '" + std::string(name) + "', playing nothing");
        return nullptr;
    }
    if (std::shared_ptr<const PcmClip> made = entry->made.lock()) return made;
    // Asked for at the frame it plays: the samples are the same whether the worker got there first or not.
    PickUp(*entry, true);
    // The local pointer keeps the samples alive for the caller, since Keep may store no more than
    // a weak reference to music.
    std::shared_ptr<const PcmClip> clip = entry->made.lock();
    if (!clip) {
        clip = Synthesise(*entry);
        Keep(*entry, clip);
    }
    return clip;
}

void ClipLibrary::Hold(const std::vector<std::string_view>& names) {
    // Asked every frame, nearly always for the same clips: nothing to do unless they changed
    // or a worker has something to hand over.
    if (ahead_ == 0 && std::equal(names.begin(), names.end(), heldNames_.begin(), heldNames_.end())) return;
    // Copied into strings because the views may not outlive this call.
    heldNames_.assign(names.begin(), names.end());
    for (Entry& e : entries_) e.wanted = false;
    for (std::string_view name : names)
        if (Entry* e = Find(name)) e->wanted = true;
    // Runs after all wanted flags are set, because PickUp passes finished clips to Keep, which
    // reads them.
    for (Entry& e : entries_) {
        PickUp(e, false);
        if (e.wanted) {
            // Music let go earlier but still playing is taken up again here instead of being
            // synthesised a second time.
            if (!e.held) e.held = e.made.lock();
            if (!e.held) StartAhead(e);
        } else if (!e.effect()) {
            // Drops only the library's share; a voice still playing the clip keeps it alive.
            e.held.reset();
        }
    }
}

void ClipLibrary::PrefetchEffects() {
    for (Entry& e : entries_)
        if (e.effect()) StartAhead(e);
}

// Stays false for a clip a worker has finished until PickUp has taken it over.
bool ClipLibrary::IsMade(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry && !entry->made.expired();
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
