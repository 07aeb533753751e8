/*
 * Polls once per frame: while the panel is active only the closing conditions are tested,
 * otherwise only the opening ones.
 */
#include "HelpOverlay.h"

#include "ActiveState.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"

namespace wt {

void HelpOverlay::Describe(TypeBuilder<HelpOverlay>& t) {
    t.Field("panel", &HelpOverlay::panel);
    t.Field("startEngineButton", &HelpOverlay::startEngineButton);
    t.Field("showSeconds", &HelpOverlay::showSeconds);
    t.Method("Show", &HelpOverlay::Show);
    t.Method("Hide", &HelpOverlay::Hide);
}

bool HelpOverlay::shown() const { return panel && panel->activeSelf(); }

void HelpOverlay::Show() {
    SetActive(panel, true);
    shownAt_ = Time::unscaledTime();
    // Written on every show, so opening the list with F1 also uses up the automatic first showing.
    PlayerPrefs::SetInt(kSeenKey, 1);
}

void HelpOverlay::Hide() {
    // The frame is stamped only if the panel was open, so hiding a closed panel does not make
    // seenThisFrame true.
    if (shown()) closedInFrame_ = Time::frameCount();
    SetActive(panel, false);
}

bool HelpOverlay::seenThisFrame() const { return shown() || closedInFrame_ == Time::frameCount(); }

void HelpOverlay::Update() {
    if (shown()) {
        if (Input::anyKeyDown() || Time::unscaledTime() - shownAt_ >= showSeconds) Hide();
        return;
    }
    const bool firstLevel =
        !PlayerPrefs::HasKey(kSeenKey) && startEngineButton && startEngineButton->activeInHierarchy();
    if (Input::GetKeyDown("F1") || firstLevel) Show();
}

} // namespace wt
