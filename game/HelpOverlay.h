#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// The list of keys: shown once per install, the first time the start-engine button
// appears, and whenever F1 is pressed. Any key or a few seconds close it. It only
// shows: the key that closes it still does what it does, the start-engine press too.
class HelpOverlay : public Component {
public:
    Ref<GameObject> panel;
    Ref<GameObject> startEngineButton;
    float showSeconds = 10; // real seconds, so it also closes while paused

    static constexpr std::string_view kSeenKey = "KeyHelpSeen";

    static void Describe(TypeBuilder<HelpOverlay>& t);

    void Show();
    void Hide();
    bool shown() const;
    // Shown, or closed by a key in this same frame.
    bool seenThisFrame() const;

    void Update() override;

private:
    double shownAt_ = 0;
    std::uint64_t closedInFrame_ = 0;
};

} // namespace wt
