#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../services/RecordedAnalytics.h"
#include "../services/ServicesFixture.h"
#include "ads/AdsManager.h"
#include "config/ConfigTypes.h"
#include "config/RemoteConfig.h"
#include "engine/Button.h"
#include "engine/Resources.h"
#include "rating/NativeAndroidRateDialogListener.h"
#include "rating/RatingTypes.h"
#include "services/BuildSettings.h"

namespace wt {

// The rating pieces with what they reach for: build settings with a store link, the
// remote switches, and a placement service whose events land in the analytics record.
class RatingWorld : public ServicesWorld, protected RecordedAnalytics {
protected:
    static constexpr const char* kStorePage = "https://store.example/app?id=com.example.wildtrail";

    RatingWorld() {
        RegisterConfigTypes();
        RegisterRatingTypes();
        Services::Install<BuildSettings>(std::make_shared<BuildSettings>([](std::string_view key) -> std::string {
            if (key == "storeLinkPrefix") return "https://store.example/app?id=";
            if (key == "applicationIdentifier") return "com.example.wildtrail";
            return "";
        }));
        remote = MakeObjectWith<RemoteConfig>("RemoteConfig");
        auto* ads = MakeObjectWith<AdsManager>("AdsManager");
        ads->debugMode = AdsManager::DebugMode::Enable; // its start would switch the log off
    }

    // The shipped template, copied into this test's assets.
    void UseShippedAsset(const std::string& path) {
        std::ifstream in(std::string(WT_ASSETS_DIR) + "/" + path + ".json");
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_FALSE(text.str().empty()) << path;
        WriteAsset(path, text.str());
    }

    // The shipped dialog, shown as the ad test console shows it, after its first frame.
    NativeAndroidRateDialogListener* OpenDialog(const std::string& name = "NativeAndroidRateDialogMenu") {
        UseShippedAsset(name);
        auto tmpl = Resources::Load(name);
        GameObject* root = tmpl ? Instantiate(*tmpl) : nullptr;
        dialog = root ? root->GetComponent<NativeAndroidRateDialogListener>() : nullptr;
        Step();
        return dialog;
    }
    Button* Control(const std::string& path) const {
        Transform* t = dialog->transform().Find(path);
        return t ? t->gameObject().GetComponent<Button>() : nullptr;
    }
    // Presses as a player does: refused while the control is hidden.
    bool ClickStar(int k) { return Control("Dialog/RatePanel/Stars/" + std::to_string(k))->Click(); }
    bool ClickLater() { return Control("Dialog/RatePanel/Later")->Click(); }

    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& e : record->Since(0, nullptr)) names.push_back(e.name);
        return names;
    }
    // Which stars show filled, as "++---".
    std::string StarsShown() const {
        std::string out;
        for (const auto& s : dialog->stars) out += s->sprite == dialog->activeStar ? '+' : '-';
        return out;
    }
    bool Open() const { return dialog->gameObject().activeSelf(); }
    bool ThanksShown() const { return dialog->thanksPanel->activeSelf() && !dialog->ratePanel->activeSelf(); }
    bool QuestionShown() const { return dialog->ratePanel->activeSelf() && !dialog->thanksPanel->activeSelf(); }

    RemoteConfig* remote = nullptr;
    NativeAndroidRateDialogListener* dialog = nullptr;
};

} // namespace wt
