/*
 * Declares the slideshow component, its content fields and the subscription that links it to the
 * memories event.
 */
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Subscription.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Level 5's slideshow: the album's photos of the earlier levels on picture frames.
class Memories : public Component {
public:
    // Waited one after the other, so the first frame appears 3 + 1 = 4 seconds after the slideshow
    // starts.
    static constexpr double kCaptionSeconds = 3, kFirstFrameDelay = 1;

    // Matched to the album's photos by index; null entries are allowed.
    std::vector<Ref<Image>> memories;
    Ref<GameObject> memoryText;
    Ref<GameObject> skipButton;

    static void Describe(TypeBuilder<Memories>& t);

    void LoadAllMemories();
    void StartMemories();
    void MemoriesDone();
    void WatchVideoToSkipMemories();
    Sequence WaitForMemories();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    // Held from OnEnable until the show is done or the component is disabled.
    Subscription memories_;
    void OnSkipMemories_VideoComplete();
};

} // namespace wt
