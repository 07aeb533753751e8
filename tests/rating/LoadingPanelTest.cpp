// The modal loading panel: its text turns into an OK button after about 0.83 seconds of
// real time while it keeps the game frozen, and OK lets the game run again.
#include <gtest/gtest.h>

#include "engine/Text.h"
#include "engine/Time.h"
#include "rating/IOSRateMenuSupportManager.h"
#include "rating/RatingTypes.h"
#include "../services/ServicesFixture.h"

namespace wt {
namespace {

class LoadingPanelTest : public ServicesWorld {
protected:
    LoadingPanelTest() {
        RegisterRatingTypes();
        panel = MakeObject("LoadingPanel");
        loading = MakeObjectWith<Text>("Loading", panel);
        ok = MakeObjectWith<Text>("Ok", panel);
        manager = panel->AddComponent<IOSRateMenuSupportManager>();
        manager->txt_Loading = loading;
        manager->txt_Ok = ok;
    }
    bool LoadingShown() const { return loading->gameObject().activeSelf() && !ok->gameObject().activeSelf(); }
    bool OkShown() const { return ok->gameObject().activeSelf() && !loading->gameObject().activeSelf(); }

    GameObject* panel = nullptr;
    Text* loading = nullptr;
    Text* ok = nullptr;
    IOSRateMenuSupportManager* manager = nullptr;
};

TEST_F(LoadingPanelTest, TheLoadingTextTurnsIntoOkAfterFiveSixthsOfASecond) {
    ok->gameObject().SetActive(true);
    Step();
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(Time::timeScale(), 0);
    Time::SetTimeScale(1); // something else resumes the game meanwhile
    StepSeconds(0.8);
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(Time::timeScale(), 0) << "the panel stays modal";
    StepSeconds(0.06);
    EXPECT_TRUE(OkShown());
}

TEST_F(LoadingPanelTest, OkResumesTheGameAndRemovesThePanel) {
    StepSeconds(1);
    Ref<GameObject> life = panel;
    manager->okButtonCLicked();
    EXPECT_EQ(Time::timeScale(), 1);
    Step();
    EXPECT_FALSE(life);
    Step();
    EXPECT_EQ(Time::timeScale(), 1);
}

} // namespace
} // namespace wt
