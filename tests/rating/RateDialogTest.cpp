// The five-star dialog on the shipped templates: each answer's path, its timing in real
// time while the game is frozen, what it stores and sends, and a second showing.
#include <gtest/gtest.h>

#include "RatingWorld.h"
#include "config/AdConstants.h"
#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace wt {
namespace {

// Adds the opened links to the rating world, so a test can tell whether an answer led to the store
// page.
class RateDialogTest : public RatingWorld {
protected:
    // The list is returned by reference and grows as links open, so a test that compares must save
    // the size beforehand.
    const std::vector<std::string>& Links() { return engine().application().openedLinks(); }
};

TEST_F(RateDialogTest, FirstShowingFreezesTheGameAndAsksWithTheRateButtonLocked) {
    for (const char* name : {"NativeAndroidRateDialogMenu", "PotraitNativeAndroidRateDialogMenu"}) {
        // Time has to run again before each showing, or the zero checked below could be left over
        // from the dialog before.
        Time::SetTimeScale(1);
        ASSERT_NE(OpenDialog(name), nullptr) << name;
        EXPECT_EQ(Time::timeScale(), 0) << name;
        EXPECT_EQ(dialog->title->text, "Enjoying Wildtrail") << name;
        EXPECT_FALSE(Control("Dialog/RatePanel/Rate")->IsInteractable()) << name;
        EXPECT_TRUE(QuestionShown()) << name;
        EXPECT_EQ(StarsShown(), "-----") << name;
        ClickLater();
    }
}

TEST_F(RateDialogTest, ThirdStarThanksThePlayerAndLeavesThePromptForLater) {
    OpenDialog();
    // Stars count from 0, so star 2 is the third one and fills three.
    ASSERT_TRUE(ClickStar(2));
    EXPECT_EQ(StarsShown(), "+++--");
    EXPECT_TRUE(Control("Dialog/RatePanel/Rate")->IsInteractable());
    EXPECT_TRUE(LogContains("index_2"));
    // The answer falls at 0.5 s: at 0.45 s the question still stands, and at 0.55 s the thanks
    // have replaced it.
    StepSeconds(0.45);
    EXPECT_TRUE(QuestionShown()) << "the answer waits half a second";
    StepSeconds(0.1);
    EXPECT_TRUE(ThanksShown());
    EXPECT_FALSE(ClickStar(4)) << "the stars are hidden behind the thanks";
    // The thanks run from 0.5 s to 2.5 s. This step reaches 2.45 s, still open, and the next one
    // 2.55 s, closed.
    StepSeconds(1.9);
    EXPECT_TRUE(Open()) << "the thanks stay two seconds";
    EXPECT_FALSE(remote->rateCanceled);
    StepSeconds(0.1);
    EXPECT_FALSE(Open());
    EXPECT_TRUE(remote->rateCanceled);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Events(), std::vector<std::string>{"Rate_US_Less_Then_4"});
    // A low answer stores nothing, so the prompt is still due another time.
    EXPECT_TRUE(AdConstants::shouldDisplayRateMenu());
    EXPECT_FALSE(PlayerPrefs::HasKey("RATE_KEY"));
    EXPECT_TRUE(Links().empty());
}

// The star's index, counted from 0, and the event its answer must send: index 3 is the fourth
// star.
struct StoreCase {
    int star;
    const char* event;
};

TEST_F(RateDialogTest, FourOrFiveStarsOpenTheStorePageAndAreNeverAskedAgain) {
    for (const StoreCase& c : {StoreCase{3, "Rate_US_4_Star"}, StoreCase{4, "Rate_US_5_Star"}}) {
        // The first round leaves a stored answer and two raised flags behind. Without this reset
        // the second round could pass on the first one's results.
        PlayerPrefs::DeleteAll();
        AdConstants::IsAdWasShowing = false;
        remote->rateCanceled = false;
        // Links and events pile up over both rounds, so each round looks only at what was added
        // after these counts.
        const std::size_t links = Links().size(), events = Events().size();
        OpenDialog();
        ASSERT_TRUE(ClickStar(c.star));
        StepSeconds(0.45);
        EXPECT_EQ(Links().size(), links) << c.event;
        StepSeconds(0.1);
        ASSERT_EQ(Links().size(), links + 1) << c.event;
        EXPECT_EQ(Links().back(), kStorePage);
        const std::vector<std::string> sent = Events();
        EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<std::ptrdiff_t>(events), sent.end()),
                  std::vector<std::string>{c.event});
        // The fallback is 1, so reading 0 proves that the answer was really stored.
        EXPECT_EQ(PlayerPrefs::GetInt("RATE_KEY", 1), 0) << c.event;
        EXPECT_TRUE(AdConstants::IsAdWasShowing) << "the return from the store shows no app-open advert";
        EXPECT_FALSE(Open());
        EXPECT_TRUE(remote->rateCanceled);
        EXPECT_EQ(Time::timeScale(), 1);
    }
}

TEST_F(RateDialogTest, AStarClickedDuringTheWaitDecidesTheAnswer) {
    OpenDialog();
    ClickStar(4);
    // The second click comes at 0.3 s, inside the half-second wait, so the fifth star's answer has
    // not been carried out yet.
    StepSeconds(0.3);
    ClickStar(1);
    EXPECT_EQ(StarsShown(), "++---");
    // Long enough for the wait and the two seconds of thanks, even when counted from the second
    // click.
    StepSeconds(3);
    EXPECT_FALSE(Open());
    EXPECT_EQ(Events(), std::vector<std::string>{"Rate_US_Less_Then_4"}) << "one answer, on the second star";
    EXPECT_TRUE(Links().empty());
    EXPECT_TRUE(AdConstants::shouldDisplayRateMenu());
    EXPECT_FALSE(AdConstants::IsAdWasShowing);
}

TEST_F(RateDialogTest, LaterWithoutAStarClosesAtOnceAndSendsNothing) {
    OpenDialog();
    ASSERT_TRUE(ClickLater());
    // Checked without a step in between: the dialog closes within the click itself.
    EXPECT_FALSE(Open());
    EXPECT_TRUE(remote->rateCanceled);
    EXPECT_EQ(Time::timeScale(), 1);
    // Time for an answer to arrive if one had been started by mistake.
    StepSeconds(3);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Links().empty());
    EXPECT_TRUE(AdConstants::shouldDisplayRateMenu());
}

TEST_F(RateDialogTest, ClosingStopsAPendingAnswer) {
    OpenDialog();
    ClickStar(4);
    // The fifth star's answer is due at 0.5 s; the dialog closes at 0.2 s, and the three seconds
    // after it would reveal an answer that outlived the closing.
    StepSeconds(0.2);
    ClickLater();
    StepSeconds(3);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(Links().empty());
    EXPECT_TRUE(AdConstants::shouldDisplayRateMenu());
}

TEST_F(RateDialogTest, ASecondShowingResetsTheQuestionButKeepsTheGameRunning) {
    OpenDialog();
    ClickStar(1);
    StepSeconds(3);
    ASSERT_FALSE(Open());
    // A marker text: if the second showing filled in the title again, this would be overwritten.
    dialog->title->text = "kept";
    // The same dialog object is shown again by activating it, not by making a new one from the
    // template.
    dialog->gameObject().SetActive(true);
    Step();
    EXPECT_EQ(StarsShown(), "-----");
    EXPECT_TRUE(QuestionShown());
    EXPECT_TRUE(Control("Dialog/RatePanel/Rate")->IsInteractable()) << "a star was chosen before";
    EXPECT_EQ(Time::timeScale(), 1) << "only the first showing freezes the game";
    EXPECT_EQ(dialog->title->text, "kept");
}

TEST_F(RateDialogTest, AClickFromSomethingThatIsNotAStarIsRefused) {
    OpenDialog();
    // A name that is not a number, a number just past the last index 4, and no object at all.
    GameObject* stranger = MakeObject("seven");
    GameObject* beyond = MakeObject("5");
    for (GameObject* o : {stranger, beyond, static_cast<GameObject*>(nullptr)}) {
        // Cleared in each round so that the error found belongs to this click and not to the one
        // before.
        ClearLog();
        dialog->starsClicked(o);
        EXPECT_TRUE(LogContains("is not one of the 5 stars", LogType::Error));
    }
    EXPECT_EQ(StarsShown(), "-----");
    StepSeconds(3);
    EXPECT_TRUE(Open());
    EXPECT_TRUE(Events().empty());
}

TEST_F(RateDialogTest, TheRemoteSwitchesOpenTheScenePanelThroughItsLink) {
    UseShippedAsset("NativeAndroidRateDialogMenu");
    WriteAsset("Scenes/Level", R"({"objects": [
        {"template": "NativeAndroidRateDialogMenu", "name": "RateUs", "active": false},
        {"name": "RateUsLink", "components": [{"type": "RateUsPanelLink", "rateUsPanel": "RateUs"}]}]})");
    // Loading a scene would otherwise destroy the remote switches together with the old scene, and
    // the test's pointer to them would dangle.
    SceneManager::DontDestroyOnLoad(&remote->gameObject());
    ASSERT_TRUE(engine().scenes().LoadNow("Level"));
    ASSERT_TRUE(remote->rateUS);
    EXPECT_FALSE(remote->rateUS->activeSelf());
    remote->ShowRateUs();
    Step();
    // OpenDialog is not used here, so the fixture's dialog is set by hand; Open() and ClickLater()
    // work through it.
    dialog = remote->rateUS->GetComponent<NativeAndroidRateDialogListener>();
    ASSERT_TRUE(dialog && Open());
    EXPECT_EQ(Time::timeScale(), 0);
    ClickLater();
    EXPECT_TRUE(remote->rateCanceled);
    // A Ref turns false once its object is destroyed, which shows that the first panel went with
    // its scene and that the link has supplied a new one.
    Ref<GameObject> first = remote->rateUS;
    ASSERT_TRUE(engine().scenes().LoadNow("Level"));
    EXPECT_FALSE(first);
    EXPECT_TRUE(remote->rateUS) << "each load of the scene hands over its own panel";
}

} // namespace
} // namespace wt
