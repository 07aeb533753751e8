/*
 * Runs the rating dialog from star to answer. OnEnable clears the stars and shows the rating view
 * at each showing, while Start freezes the game and sets the title once. A star click stores index
 * and starts RateInStore, which waits, reads index and either shows the thanks view or opens the
 * store link. Both branches close through laterBtnClicked, which sets the time scale back to 1 and
 * hides the object.
 */
#include "NativeAndroidRateDialogListener.h"

#include <charconv>
#include <optional>

#include "config/AdConstants.h"
#include "ads/AdsManager.h"
#include "config/RemoteConfig.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "services/BuildSettings.h"
#include "services/Services.h"

namespace wt {
namespace {

using L = NativeAndroidRateDialogListener;

// The star's 0-based index from its object's name; empty when the name is not a star of
// a dialog with `count` stars.
std::optional<int> StarIndex(const GameObject& star, std::size_t count) {
    // The whole name must be a number in range: with five stars "4" gives 4, while "5", "4a" and
    // an empty name are refused.
    const std::string& name = star.name();
    int value = -1;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    if (error != std::errc() || end != name.data() + name.size() || value < 0 || value >= static_cast<int>(count))
        return std::nullopt;
    return value;
}

} // namespace

void L::Describe(TypeBuilder<L>& t) {
    t.Field("passiveStar", &L::passiveStar);
    t.Field("activeStar", &L::activeStar);
    t.Field("title", &L::title);
    t.Field("stars", &L::stars);
    t.Field("rateButton", &L::rateButton);
    t.Field("ratePanel", &L::ratePanel);
    t.Field("thanksPanel", &L::thanksPanel);
    t.Field("index", &L::index);
    t.Method("EnableRateUs", &L::EnableRateUs);
    t.Method("starsClicked", &L::starsClicked);
    t.Method("RateInStoreClicked", &L::RateInStoreClicked);
    t.Method("laterBtnClicked", &L::laterBtnClicked);
}

void L::Start() {
    // Once per dialog object: a later showing leaves the time scale and the title alone.
    Time::SetTimeScale(0);
    if (rateButton) rateButton->interactable = false;
    if (title) title->text = "Enjoying " + Services::Get<BuildSettings>().GetString("productName", "Wildtrail");
}

void L::OnEnable() {
    ShowStars(-1);
    EnableRateUs(true);
}

void L::EnableRateUs(bool enableRate) {
    if (ratePanel) ratePanel->SetActive(enableRate);
    if (thanksPanel) thanksPanel->SetActive(!enableRate);
}

void L::ShowStars(int lastActive) {
    // The signed cast matters: -1 lights no star, where an unsigned comparison would light them
    // all. A value of 3 lights the first four.
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (stars[i]) stars[i]->sprite = static_cast<int>(i) <= lastActive ? activeStar : passiveStar;
}

void L::starsClicked(GameObject* starIndex) {
    const std::optional<int> star = starIndex ? StarIndex(*starIndex, stars.size()) : std::nullopt;
    if (!star) {
        Debug::LogError("NativeAndroidRateDialogListener: the clicked object is not one of the " +
                        std::to_string(stars.size()) + " stars named \"0\" onwards");
        return;
    }
    index = *star;
    ShowStars(index);
    if (rateButton) rateButton->interactable = true;
    Debug::Log("index_" + std::to_string(index));
    RateInStoreClicked();
}

void L::RateInStoreClicked() { StartCoroutine(RateInStore()); }

Sequence L::RateInStore() {
    // Real time is needed, as Start set the time scale to 0 and a scaled wait would not advance.
    co_await WaitForSecondsRealtime(kAnswerDelay);
    // A star clicked during the wait changes the answer: index is read only now.
    if (index < kFirstStoreStar) {
        EnableRateUs(false);
        co_await WaitForSecondsRealtime(kThanksHold);
        laterBtnClicked();
        SendEvent("Rate_US_Less_Then_4");
        co_return;
    }
    // Coming back from the store must not bring an app-open advert.
    AdConstants::IsAdWasShowing = true;
    const BuildSettings& settings = Services::Get<BuildSettings>();
    Application::OpenURL(settings.GetString("storeLinkPrefix") + settings.GetString("applicationIdentifier"));
    // index counts from 0, so 3 is the fourth star and reports 4; on this branch a higher one
    // reports 5.
    SendEvent(index == kFirstStoreStar ? "Rate_US_4_Star" : "Rate_US_5_Star");
    AdConstants::userHasRatedApp();
    laterBtnClicked();
}

void L::laterBtnClicked() {
    if (RemoteConfig* remote = RemoteConfig::Instance()) remote->rateCanceled = true;
    // Sets normal speed, not whatever scale was in force before the dialog.
    Time::SetTimeScale(1);
    gameObject().SetActive(false);
}

// A missing manager costs only the event: the warning names it and the dialog's flow goes on.
void L::SendEvent(const std::string& name) {
    if (AdsManager* ads = AdsManager::Instance())
        ads->CustomEvent(name);
    else
        Debug::LogWarning("NativeAndroidRateDialogListener: no AdsManager to send " + name);
}

} // namespace wt
