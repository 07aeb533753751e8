#include "Splash.h"

#include "game/AdHooks.h"
#include "engine/AudioMixer.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "motion/TweenRunner.h"

namespace wt {
namespace {
// The menu's music starts the moment the menu shows: it is made while the splash runs.
const AudioClip kMenuMusic{"menuMusic", 0};
} // namespace

void Splash::Describe(TypeBuilder<Splash>& t) {
    t.Field("sceneName", &Splash::sceneName);
    t.Field("time", &Splash::time);
    t.Field("progressBar", &Splash::progressBar);
    t.Field("showMrec", &Splash::showMrec);
    t.Field("isModeSelect", &Splash::isModeSelect);
    t.Field("isSplash", &Splash::isSplash);
    t.Method("ShowMrec", &Splash::ShowMrec);
    t.Method("ReadAhead", &Splash::ReadAhead);
}

void Splash::ReadAhead() { SceneManager::ReadAhead(sceneName); }

void Splash::ReadAheadSceneOf(const GameObject* loadingScreen) {
    if (Splash* loading = loadingScreen ? loadingScreen->GetComponent<Splash>() : nullptr) loading->ReadAhead();
}

void Splash::OnEnable() {
    Time::SetTimeScale(1);
    FillBar();
    StartCoroutine(LoadSequence());
    Mrec_AD();
    if (isSplash) AudioMixer::Current().LoadAudioData(kMenuMusic);
}

void Splash::OnDisable() {
    // The menu's audio manager asks for it again as it wakes, in the same frame.
    if (isSplash) AudioMixer::Current().UnloadAudioData(kMenuMusic);
    // The engine finishes queued loads in order: a held load left behind would block every later one.
    SceneManager::AbandonAsync(load_);
    load_.reset();
}

void Splash::FillBar() {
    fill_.Kill(); // a new activation fills from where the bar stands, once
    Image* bar = progressBar.get();
    if (!bar) {
        loadingFillerCompleted_ = true;
        return;
    }
    fill_ = TweenRunner::To(
        *bar, [bar] { return static_cast<float>(bar->fillAmount); }, [bar](float v) { bar->SetFillAmount(v); }, 1.0f,
        time, Ease::Linear,
        [self = Ref<Splash>(this)] {
            if (self) self->loadingFillerCompleted_ = true;
        });
}

Sequence Splash::LoadSequence() {
    co_await NextFrame();
    load_ = SceneManager::LoadSceneAsync(sceneName);
    load_->allowSceneActivation = false;
    std::shared_ptr<AsyncOperation> load = load_;
    while (!load->isDone) {
        if (load->progress >= kReadyProgress && loadingFillerCompleted_ && !load->allowSceneActivation) {
            if (!isSplash) HideMrec_AD();
            load->allowSceneActivation = true;
        }
        co_await NextFrame();
    }
}

void Splash::ShowMrec() {
    if (AdService* ads = AdService::Instance()) ads->ShowBannerAd(AdService::BannerAdTypes::NATIVE);
}

void Splash::Mrec_AD() {
    if (!showMrec) return;
    if (AdHooks::IsOn(isModeSelect ? &RemoteConfig::Mrec_mode_slct : &RemoteConfig::Mrec_lvl_cpmlt_loading))
        Invoke("ShowMrec", 0);
}

void Splash::HideMrec_AD() {
    if (AdService* ads = AdService::Instance()) ads->HideBannerAd(AdService::BannerAdTypes::NATIVE);
}

} // namespace wt
