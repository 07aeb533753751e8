/*
 * Drives the static PlayerPrefs calls inside a test engine and checks them against the engine's
 * own store and a second PreferenceStore opened on the same prefs.db. A value reads back as soon
 * as it is set, and reaches the file when Step() ends a frame or Save() is called; a restarted
 * engine must then find it again.
 */
#include <string>

#include "TestWorld.h"
#include "engine/PlayerPrefs.h"
#include "engine/PreferenceStore.h"

namespace wt {
namespace {

using PlayerPrefsTest = TestWorld;

TEST_F(PlayerPrefsTest, WritesAreVisibleAtOnceAndCommittedAtTheEndOfTheFrame) {
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 5), 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));

    PlayerPrefs::SetInt("coins", 120);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("jeep", "Safari");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 120);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("jeep"), "Safari");
    EXPECT_TRUE(PlayerPrefs::HasKey("coins"));
    EXPECT_TRUE(engine().prefs().HasPendingChanges());

    Step();
    EXPECT_FALSE(engine().prefs().HasPendingChanges());
    {
        // A store of its own reads only what was committed to the file, not what the engine's
        // store still holds in memory.
        PreferenceStore disk(dataDir() / "prefs.db");
        EXPECT_EQ(disk.GetInt("coins"), 120);
        EXPECT_FLOAT_EQ(disk.GetFloat("volume"), 0.25f);
        EXPECT_EQ(disk.GetString("jeep"), "Safari");
    }

    PlayerPrefs::DeleteKey("coins");
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(PlayerPrefs::GetInt("coins", -1), -1);
    PlayerPrefs::Save();
    EXPECT_FALSE(engine().prefs().HasPendingChanges());
    PreferenceStore disk(dataDir() / "prefs.db");
    EXPECT_FALSE(disk.HasKey("coins"));
    EXPECT_TRUE(disk.HasKey("jeep"));
}

TEST_F(PlayerPrefsTest, ValuesSurviveARestart) {
    PlayerPrefs::SetInt("level", 3);
    Step();
    RestartEngine();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
}

} // namespace
} // namespace wt
