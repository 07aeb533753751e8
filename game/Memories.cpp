/*
 * Puts the album's photos on the picture frames at start and begins the slideshow when onMemories
 * is raised. WaitForMemories hides the HUD and switches on the first frame; MemoriesDone closes
 * the show, called by its bound name or after a skip video.
 */
#include "Memories.h"

#include "AdHooks.h"
#include "engine/Debug.h"

#include "EventManager.h"
#include "ScreenshotHandler.h"
#include "StorySteps.h"

namespace wt {

void Memories::Describe(TypeBuilder<Memories>& t) {
    t.Field("memories", &Memories::memories);
    t.Field("memoryText", &Memories::memoryText);
    t.Field("skipButton", &Memories::skipButton);
    t.Method("LoadAllMemories", &Memories::LoadAllMemories);
    t.Method("StartMemories", &Memories::StartMemories);
    t.Method("MemoriesDone", &Memories::MemoriesDone);
    t.Method("WatchVideoToSkipMemories", &Memories::WatchVideoToSkipMemories);
    t.Method("OnSkipMemories_VideoComplete", &Memories::OnSkipMemories_VideoComplete);
}

void Memories::OnEnable() { memories_ = EventManager::onMemories.Add(this, &Memories::StartMemories); }

void Memories::Start() { LoadAllMemories(); }

void Memories::OnDisable() { memories_.Reset(); }

void Memories::LoadAllMemories() {
    ScreenshotHandler* album = ScreenshotHandler::instance.get();
    if (!album) return;
    const auto& photos = album->allScreenShots;
    // Pairs frames and photos by index up to the shorter list: with 6 frames and 4 photos, frames
    // 0 to 3 are considered. A null frame or an empty photo is passed over, and the frame keeps
    // its sprite.
    for (std::size_t k = 0; k < memories.size() && k < photos.size(); ++k)
        if (memories[k] && !photos[k].empty()) memories[k]->sprite = photos[k];
}

void Memories::StartMemories() {
    Debug::Log("Story: memories of the trip");
    StartCoroutine(WaitForMemories());
}

Sequence Memories::WaitForMemories() {
    SetActive(skipButton, true);
    story::ShowHud(false);
    SetActive(memoryText, true);
    co_await WaitForSeconds(kCaptionSeconds);
    SetActive(memoryText, true);
    co_await WaitForSeconds(kFirstFrameDelay);
    // Only frame 0 is switched on here; an empty list or a null first frame shows nothing.
    if (!memories.empty() && memories[0]) memories[0]->gameObject().SetActive(true);
}

void Memories::MemoriesDone() {
    story::GiveJeepBack();
    // Released so that another onMemories cannot restart the finished show.
    memories_.Reset();
    SetActive(skipButton, false);
    gameObject().SetActive(false);
}

void Memories::OnSkipMemories_VideoComplete() {
    AdHooks::Granted(this, &Memories::OnSkipMemories_VideoComplete);
    MemoriesDone();
}

// Ends nothing itself; the show closes in the callback passed here.
void Memories::WatchVideoToSkipMemories() {
    AdHooks::Rewarded(this, &Memories::OnSkipMemories_VideoComplete, "Lvl_5Strt_skipIntro");
}

} // namespace wt
