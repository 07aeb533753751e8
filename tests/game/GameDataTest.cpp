#include <functional>
#include <string>

#include "GameWorld.h"
#include "engine/PlayerPrefs.h"
#include "game/GameData.h"

namespace wt {
namespace {

class GameDataTest : public GameWorld {};

struct IntProperty {
    const char* name;
    std::function<int()> get;
    std::function<void(int)> set;
    const char* key; // with the composite index at its default of 0
    int fallback;
};

TEST_F(GameDataTest, EveryPropertyReadsItsDefaultAndWritesItsOwnKey) {
    const IntProperty table[] = {
        {"CurrentLevelNo", [] { return GameData::CurrentLevelNo(); }, [](int v) { GameData::CurrentLevelNo(v); },
         "CurrentLevelNo0", 0},
        {"UnlockLevel", [] { return GameData::UnlockLevel(); }, [](int v) { GameData::UnlockLevel(v); }, "UnlockLevel0",
         0},
        {"CurrentCarNo", [] { return GameData::CurrentCarNo(); }, [](int v) { GameData::CurrentCarNo(v); },
         "CurrentBusNo", 0},
        {"UnlockCarNo", [] { return GameData::UnlockCarNo(); }, [](int v) { GameData::UnlockCarNo(v); }, "UnlockCarNo0",
         0},
        {"TotalVideoForCarUnlock", [] { return GameData::TotalVideoForCarUnlock(); },
         [](int v) { GameData::TotalVideoForCarUnlock(v); }, "TotalVideoForCarUnlock0", 0},
        {"TotalCash", [] { return GameData::TotalCash(); }, [](int v) { GameData::TotalCash(v); }, "TotalCash", 0},
        {"CurrentQulity", [] { return GameData::CurrentQulity(); }, [](int v) { GameData::CurrentQulity(v); },
         "CurrentQulity", 2},
        {"CurrentControl", [] { return GameData::CurrentControl(); }, [](int v) { GameData::CurrentControl(v); },
         "CurrentControl", 0},
        {"AfterOverView", [] { return GameData::AfterOverView(); }, [](int v) { GameData::AfterOverView(v); },
         "AfterOverView", 0},
        {"FirstOpen", [] { return GameData::FirstOpen(); }, [](int v) { GameData::FirstOpen(v); }, "FirstOpen", 0},
        {"UnlockChapter", [] { return GameData::UnlockChapter(); }, [](int v) { GameData::UnlockChapter(v); },
         "UnlockChapter", 0},
        {"UnlockWeather", [] { return GameData::UnlockWeather(); }, [](int v) { GameData::UnlockWeather(v); },
         "UnlockWeather", 0},
        {"TryBusID", [] { return GameData::TryBusID(); }, [](int v) { GameData::TryBusID(v); }, "TryBusID0", 0},
        {"PassengerTicketCollection", [] { return GameData::PassengerTicketCollection(); },
         [](int v) { GameData::PassengerTicketCollection(v); }, "PassengerTicketCollection", 0},
        {"SoundSetting", [] { return GameData::SoundSetting(); }, [](int v) { GameData::SoundSetting(v); },
         "SoundSetting", 1},
        {"TotalBooster", [] { return GameData::TotalBooster(); }, [](int v) { GameData::TotalBooster(v); },
         "TotalBooster", 2},
        {"CurrentVideoIndex", [] { return GameData::CurrentVideoIndex(); },
         [](int v) { GameData::CurrentVideoIndex(v); }, "CurrentVideoIndex", 0},
        {"TotalVideosForCards", [] { return GameData::TotalVideosForCards(); },
         [](int v) { GameData::TotalVideosForCards(v); }, "TotalVideosForCards0", 0},
        {"TotalVideosForCarUnlock", [] { return GameData::TotalVideosForCarUnlock(); },
         [](int v) { GameData::TotalVideosForCarUnlock(v); }, "TotalVideosForCarUnlock", 0},
        {"ShopCarUnlock", [] { return GameData::ShopCarUnlock(); }, [](int v) { GameData::ShopCarUnlock(v); },
         "ShopCarUnlock", 0},
        {"DailyReardCarUnlock", [] { return GameData::DailyReardCarUnlock(); },
         [](int v) { GameData::DailyReardCarUnlock(v); }, "DailyReardCarUnlock", 0},
    };
    for (const auto& p : table) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.get(), p.fallback);
        EXPECT_FALSE(PlayerPrefs::HasKey(p.key)) << "a read must not write";
    }
    // Written one after another, so a property sharing another's key would show here.
    // The index properties are left at 0 so every composite key stays in view.
    int value = 100;
    for (const auto& p : table) {
        if (std::string(p.name) == "CurrentCarNo" || std::string(p.name) == "CurrentVideoIndex") continue;
        p.set(++value);
    }
    value = 100;
    for (const auto& p : table) {
        SCOPED_TRACE(p.name);
        if (std::string(p.name) == "CurrentCarNo" || std::string(p.name) == "CurrentVideoIndex") continue;
        ++value;
        EXPECT_EQ(p.get(), value);
        EXPECT_EQ(PlayerPrefs::GetInt(p.key, -1), value);
    }

    EXPECT_FLOAT_EQ(GameData::CurrentVolume(), 1.0f);
    EXPECT_FLOAT_EQ(GameData::BoosterSliderValue(), 1.0f);
    GameData::CurrentVolume(0.25f);
    GameData::BoosterSliderValue(0.5f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("CurrentVolume", -1), 0.25f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BoosterSliderValue", -1), 0.5f);
}

TEST_F(GameDataTest, PerJeepRecordsFollowCurrentCarNo) {
    GameData::CurrentCarNo(3);
    GameData::TotalVideoForCarUnlock(2);
    GameData::UnlockCarNo(1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalVideoForCarUnlock3", -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockCarNo3", -1), 1);

    GameData::CurrentCarNo(4);
    EXPECT_EQ(GameData::TotalVideoForCarUnlock(), 0);
    EXPECT_EQ(GameData::UnlockCarNo(), 0);

    GameData::CurrentCarNo(3);
    EXPECT_EQ(GameData::TotalVideoForCarUnlock(), 2);
    EXPECT_EQ(GameData::UnlockCarNo(), 1);

    GameData::CurrentCarNo(-2); // a minus sign leads a negative index
    GameData::UnlockCarNo(1);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockCarNo-2", -1), 1);
}

TEST_F(GameDataTest, AJeepsRecordIsReadAndWrittenWithoutSwitchingTheCurrentJeep) {
    GameData::CurrentCarNo(1);
    const GameData::Jeep other(3);
    other.UnlockCarNo(1);
    other.TotalVideoForCarUnlock(2);
    other.TryBusID(5);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockCarNo3", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalVideoForCarUnlock3", -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("TryBusID3", -1), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentBusNo", -1), 1);
    EXPECT_EQ(GameData::UnlockCarNo(), 0) << "jeep 1 keeps its own record";
    EXPECT_EQ(other.UnlockCarNo(), 1);
}

TEST_F(GameDataTest, LevelKeysFollowCurrentChapter) {
    GameData::CurrentLevelNo(3);
    GameData::UnlockLevel(2);
    EXPECT_EQ(PlayerPrefs::GetInt("CurrentLevelNo0", -1), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockLevel0", -1), 2);

    PlayerPrefs::SetInt("CurrentChapter", 1);
    EXPECT_EQ(GameData::CurrentLevelNo(), 0);
    EXPECT_EQ(GameData::UnlockLevel(), 0);
    GameData::UnlockLevel(4);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockLevel1", -1), 4);

    PlayerPrefs::SetInt("CurrentChapter", 0);
    EXPECT_EQ(GameData::CurrentLevelNo(), 3);
    EXPECT_EQ(GameData::UnlockLevel(), 2);
}

TEST_F(GameDataTest, VideoCardRecordsFollowCurrentVideoIndex) {
    GameData::CurrentVideoIndex(5);
    GameData::TotalVideosForCards(9);
    EXPECT_EQ(PlayerPrefs::GetInt("TotalVideosForCards5", -1), 9);
    GameData::CurrentVideoIndex(6);
    EXPECT_EQ(GameData::TotalVideosForCards(), 0);
}

TEST_F(GameDataTest, ValuesSurviveARestartUnchanged) {
    GameData::TotalCash(-50); // no clamping: the callers keep values in range
    GameData::CurrentLevelNo(4);
    PlayerPrefs::SetInt(std::string(GameData::kHelpKey), 1);
    RestartEngine();
    EXPECT_EQ(GameData::TotalCash(), -50);
    EXPECT_EQ(GameData::CurrentLevelNo(), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("Help", 0), 1);
}

} // namespace
} // namespace wt
