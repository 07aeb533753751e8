/*
 * Plays the part of an advert SDK with configurable latency, fill and failures, keeping one state
 * record per format. Calls change that state at once, while their events mostly arrive through
 * MainThreadQueue in a later frame. A full-screen advert passes through LoadAd, FinishLoad,
 * ShowAd, Display and Close; a banner or MREC view starts at ShowAdView, and RefreshView puts it
 * on screen once it is both visible and loaded. Loads, shows and closes raise the format's
 * generation, by which a queued answer can tell that it is out of date.
 */
#include "SandboxAdMediation.h"

#include <sstream>
#include <stdexcept>

#include "MainThreadQueue.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/RunJournal.h"

namespace wt {
namespace {

// A full-screen advert is an activity of its own over the game's: the app goes to the
// background while it shows, as a phone sends it there.
void CoverTheGame(bool covered) {
    if (Engine::exists()) Engine::current().application().SetCovered("advert", covered);
}

} // namespace

std::shared_ptr<AdMediationService> AdMediationService::CreateDefault() {
    return std::make_shared<SandboxAdMediation>();
}

SandboxAdMediation::SandboxAdMediation(Options options) : options_(std::move(options)) {
    // Both maps get an entry per format here, because the const methods read them with at(), which
    // throws on a missing key. try_emplace keeps the options the caller gave.
    for (AdFormat f : kAllAdFormats) {
        options_.formats.try_emplace(f);
        states_[f];
    }
}

// The generation is captured when posting, so a caller that starts a new step must raise it first.
// The service has to be owned by a shared_ptr: otherwise weak_from_this is empty and the answer
// never runs.
void SandboxAdMediation::Post(double delay, AdFormat format, Answer answer) {
    std::weak_ptr<SandboxAdMediation> weak = weak_from_this();
    const std::uint64_t generation = states_[format].generation;
    MainThreadQueue::Current().Post(delay, [weak, format, generation, answer] {
        if (auto self = weak.lock()) ((*self).*answer)(format, generation);
    });
}

void SandboxAdMediation::InitializeSdk() {
    if (initializing_ || initialized_) return;
    initializing_ = true;
    std::weak_ptr<SandboxAdMediation> weak = weak_from_this();
    MainThreadQueue::Current().Post(options_.initLatencySeconds, [weak] {
        auto self = weak.lock();
        if (!self) return;
        RunJournal::Answer("ads.init", "ready");
        self->initializing_ = false;
        // Set before the event, since a handler that calls LoadAd would otherwise get a zero delay
        // instead of the format's load latency.
        self->initialized_ = true;
        self->OnSdkInitializedEvent.Invoke();
    });
}

AdInfo SandboxAdMediation::InfoOf(AdFormat format) const {
    const FormatOptions& o = options_.formats.at(format);
    return AdInfo{o.network, states_.at(format).adUnitId, AdFormatLabel(format), o.revenue};
}

void SandboxAdMediation::LoadAd(AdFormat format, const std::string& adUnitId) {
    FormatState& s = states_[format];
    // Stored even when a load is in flight, so the pending answer is reported under the newest
    // unit id.
    s.adUnitId = adUnitId;
    if (s.loading) return; // the SDK answers the request in flight
    s.loading = true;
    ++s.loads;
    ++s.generation;
    // FinishLoad checks initialized_ again, so a load asked for too early fails only if the SDK is
    // still not ready when the answer comes.
    Post(initialized_ ? options_.formats[format].loadLatencySeconds : 0, format, &SandboxAdMediation::FinishLoad);
}

void SandboxAdMediation::FinishLoad(AdFormat format, std::uint64_t generation) {
    FormatState& s = states_[format];
    if (generation != s.generation || !s.loading) return;
    s.loading = false;
    const FormatOptions& o = options_.formats[format];
    RunJournal::Answer("ads.load", AdFormatName(format) + (initialized_ && o.fill ? " fill" : " nofill"));
    if (!initialized_ || !o.fill) {
        // A failed load also takes away an advert loaded earlier, and RefreshView then hides its
        // view.
        s.loaded = false;
        RefreshView(format);
        AdErrorInfo error{initialized_ ? o.loadError : AdErrorCode::Unspecified,
                          initialized_ ? "No ad to show" : "The SDK is not initialised"};
        Events(format).OnAdLoadFailedEvent.Invoke(s.adUnitId, error);
        return;
    }
    s.loaded = true;
    // Revenue that RefreshView books is posted to a later frame, so listeners hear of the load
    // first.
    RefreshView(format);
    Events(format).OnAdLoadedEvent.Invoke(s.adUnitId, InfoOf(format));
}

bool SandboxAdMediation::IsAdReady(AdFormat format, const std::string& adUnitId) const {
    const FormatState& s = states_.at(format);
    // The unit must match too: with unit "a" loaded, asking for "b" gives false.
    return initialized_ && s.loaded && !s.showing && s.adUnitId == adUnitId;
}

bool SandboxAdMediation::AnyFullScreenShowing() const {
    for (AdFormat f : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
        if (states_.at(f).showing) return true;
    return false;
}

void SandboxAdMediation::ShowAd(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    FormatState& s = states_[format];
    // Tested before readiness, because a showing advert is also not ready and would get the wrong
    // error code.
    if (AnyFullScreenShowing()) return FailDisplay(format, AdErrorCode::FullscreenAdAlreadyShowing);
    if (!IsAdReady(format, adUnitId)) return FailDisplay(format, AdErrorCode::FullscreenAdNotReady);
    s.loaded = false; // an advert is shown once
    // The advert is already used up here, so a failed display needs a new load before the next
    // try.
    if (options_.formats[format].displayFails) return FailDisplay(format, options_.formats[format].displayError);
    // Set now, not in Display, so a second ShowAd in the same frame is refused.
    s.showing = true;
    s.placement = placement;
    ++s.shows;
    ++s.generation;
    Post(0, format, &SandboxAdMediation::Display);
}

void SandboxAdMediation::FailDisplay(AdFormat format, AdErrorCode code) {
    std::weak_ptr<SandboxAdMediation> weak = weak_from_this();
    // Copied now, so a later load under another unit id does not alter this report.
    AdInfo info = InfoOf(format);
    std::string unit = states_[format].adUnitId;
    MainThreadQueue::Current().Post(0, [weak, format, code, info, unit] {
        if (auto self = weak.lock())
            self->Events(format).OnAdDisplayFailedEvent.Invoke(unit, AdErrorInfo{code, "Display failed"}, info);
    });
}

void SandboxAdMediation::Display(AdFormat format, std::uint64_t generation) {
    FormatState& s = states_[format];
    // An advert closed before this answer came is not put on screen.
    if (generation != s.generation || !s.showing) return;
    const double closeAfter = options_.formats[format].closeAfterSeconds;
    std::weak_ptr<SandboxAdMediation> weak = weak_from_this();
    screen_.ShowFullScreen(format, closeAfter, [weak, format] {
        if (auto self = weak.lock()) self->Close(format);
    });
    // A headless run times the close through the queue; a negative closeAfter posts nothing.
    if (Application::isHeadless() && closeAfter >= 0) Post(closeAfter, format, &SandboxAdMediation::TimedClose);
    CoverTheGame(true);
    Events(format).OnAdDisplayedEvent.Invoke(s.adUnitId, InfoOf(format));
    Events(format).OnAdRevenuePaidEvent.Invoke(s.adUnitId, InfoOf(format));
}

void SandboxAdMediation::TimedClose(AdFormat format, std::uint64_t generation) {
    // If Display posted this with generation 6 and the advert was closed meanwhile, the generation
    // is 7 and this does nothing, even when a newer advert is showing.
    if (generation == states_[format].generation) Close(format);
}

bool SandboxAdMediation::Close(AdFormat format) {
    FormatState& s = states_[format];
    // A second close returns false and raises no events.
    if (!s.showing) return false;
    s.showing = false;
    ++s.generation;
    screen_.HideFullScreen();
    // The reward setting counts for the rewarded format only.
    const RewardTiming reward = format == AdFormat::Rewarded ? options_.formats[format].reward : RewardTiming::Never;
    std::weak_ptr<SandboxAdMediation> weak = weak_from_this();
    MainThreadQueue::Current().Post(0, [weak, format, reward] {
        auto self = weak.lock();
        if (!self) return;
        if (reward == RewardTiming::BeforeClose) self->Reward(format);
        // A handler may show another advert here; that one counts as showing at once, so the game
        // stays covered for it.
        self->RaiseHidden(format);
        if (reward == RewardTiming::AfterClose) self->Reward(format);
        // The SDK's callbacks come before the game's own resume, so that its resume sees
        // the flags they set (no app-open advert straight after this one).
        if (!self->AnyFullScreenShowing()) CoverTheGame(false);
    });
    return true;
}

void SandboxAdMediation::Reward(AdFormat format) {
    ++states_[format].rewards;
    Events(format).OnAdReceivedRewardEvent.Invoke(states_[format].adUnitId, AdReward{"coins", 1}, InfoOf(format));
}

void SandboxAdMediation::RaiseHidden(AdFormat format) {
    Events(format).OnAdHiddenEvent.Invoke(states_[format].adUnitId, InfoOf(format));
}

bool SandboxAdMediation::Click(AdFormat format) {
    const FormatState& s = states_[format];
    // A full-screen advert takes clicks from ShowAd on, a view only while visible and loaded.
    if (!s.showing && !(s.visible && s.loaded)) return false;
    std::weak_ptr<SandboxAdMediation> weak = weak_from_this();
    MainThreadQueue::Current().Post(0, [weak, format] {
        if (auto self = weak.lock())
            self->Events(format).OnAdClickedEvent.Invoke(self->states_[format].adUnitId, self->InfoOf(format));
    });
    return true;
}

void SandboxAdMediation::CreateAdView(AdFormat format, const std::string& adUnitId, AdViewPosition position) {
    FormatState& s = states_[format];
    s.adUnitId = adUnitId;
    s.created = true;
    s.position = position;
}

// The unit id plays no part: there is one set of banner settings, and RefreshView applies the
// width when it next shows a view.
void SandboxAdMediation::SetBannerWidth(const std::string&, float width) { bannerWidth_ = width; }

void SandboxAdMediation::SetBannerExtraParameter(const std::string&, const std::string& key, const std::string& value) {
    bannerExtras_[key] = value;
}

void SandboxAdMediation::SetBannerBackgroundColor(const std::string&, Color color) { bannerBackground_ = color; }

void SandboxAdMediation::ShowAdView(AdFormat format, const std::string& adUnitId) {
    FormatState& s = states_[format];
    // Set before loading, so that FinishLoad finds the view wanted and shows it.
    s.visible = true;
    // An MREC view refreshes on every show; a banner loads once and then stays.
    if (format == AdFormat::MRec || !s.loaded) LoadAd(format, adUnitId);
    RefreshView(format);
}

void SandboxAdMediation::HideAdView(AdFormat format, const std::string&) {
    // The loaded flag stays, so a banner comes back without a new load.
    states_[format].visible = false;
    RefreshView(format);
}

void SandboxAdMediation::RefreshView(AdFormat format) {
    // FinishLoad calls this for full-screen formats too, which have no view.
    if (format != AdFormat::Banner && format != AdFormat::MRec) return;
    FormatState& s = states_[format];
    const bool onScreen = s.visible && s.loaded;
    if (onScreen)
        screen_.ShowView(format, s.position, bannerWidth_,
                         format == AdFormat::Banner ? bannerBackground_ : Color(0, 0, 0, 0));
    else
        screen_.HideView(format);
    // A view is paid for each time it comes on screen, as the SDK books a banner's impression.
    if (onScreen && !s.onScreen) {
        ++s.shows;
        std::weak_ptr<SandboxAdMediation> weak = weak_from_this();
        MainThreadQueue::Current().Post(0, [weak, format] {
            if (auto self = weak.lock())
                self->Events(format).OnAdRevenuePaidEvent.Invoke(self->states_[format].adUnitId, self->InfoOf(format));
        });
    }
    // Kept for the next call, so only a change from off to on is paid: an MREC reload that stays
    // on screen is not, hiding and showing again is.
    s.onScreen = onScreen;
}

std::string SandboxAdMediation::DebuggerText() const {
    std::ostringstream out;
    out << "Mediation Debugger\nSDK: " << (initialized_ ? "initialized" : "not initialized") << "\n";
    for (AdFormat f : kAllAdFormats) {
        const FormatState& s = states_.at(f);
        const FormatOptions& o = options_.formats.at(f);
        // The first match wins: a loaded format that is loading again reads "ready".
        out << AdFormatLabel(f) << ": "
            << (s.showing   ? "showing"
                : s.loaded  ? "ready"
                : s.loading ? "loading"
                            : "idle")
            << ", fill " << (o.fill ? "on" : "off") << ", loads " << s.loads << ", shows " << s.shows << "\n";
    }
    return out.str();
}

void SandboxAdMediation::ShowMediationDebugger() {
    debuggerShown_ = true;
    screen_.ShowDebugger(DebuggerText());
}

nlohmann::json SandboxAdMediation::StateJson() const {
    // The SDK key is reported only as set or not, without its text.
    nlohmann::json out = {{"initialized", initialized_},
                          {"consent", consent_},
                          {"doNotSell", doNotSell_},
                          {"sdkKeySet", !sdkKey_.empty()}};
    for (AdFormat f : kAllAdFormats) {
        const FormatState& s = states_.at(f);
        out[AdFormatName(f)] = {{"loading", s.loading}, {"loaded", s.loaded},      {"showing", s.showing},
                                {"visible", s.visible}, {"loads", s.loads},        {"shows", s.shows},
                                {"rewards", s.rewards}, {"placement", s.placement}};
    }
    return out;
}

} // namespace wt
