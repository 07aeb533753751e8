/*
 * Exercises PreferenceStore on real SQLite files: typed reads, commits, deletions, damaged files,
 * files that cannot be used for a while, and backups. Tests write through one store and open
 * another on the same path, because only a reopen shows what reached the disk; raw sqlite3
 * connections play other processes that lock or edit the file. The fixture records Debug lines,
 * and tests count them by type: a warning for a damaged file moved aside, an error for a location,
 * commit or copy that failed. Two parameterised suites run one scenario over several kinds of
 * trouble.
 */
#include "engine/PreferenceStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AsNobody.h"
#include "ScratchDir.h"
#include "engine/Debug.h"

namespace wt {
namespace {

namespace fs = std::filesystem;

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close_v2)>;

// A second connection, as another process would see the file.
Connection OpenRaw(const fs::path& path) {
    sqlite3* db = nullptr;
    // SQLite normally hands back a handle even when opening fails, and that handle still has to be
    // closed, so it is wrapped whatever the result was.
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    return Connection(db, &sqlite3_close_v2);
}

void Exec(sqlite3* db, const char* sql) {
    // ASSERT_EQ returns from this function only: a caller goes on after a failed statement, with
    // the failure recorded.
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
}

sqlite3_int64 DataVersion(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &statement, nullptr);
    sqlite3_step(statement);
    sqlite3_int64 version = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

// Replaces the whole content byte for byte. The parent folder must exist already, since an
// ofstream creates the file but no directories.
void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Gives each test a database path and a record of what was logged. gtest builds a new fixture for
// each test, so no lines carry over from one to the next.
class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The "save" folder is not made here, so the first store opened on this path has to create
        // it.
        db_ = dir_ / "save" / "prefs.db";
        listener_ =
            Debug::AddListener([this](const std::string& line, LogType type) { logs_.emplace_back(line, type); });
    }

    // The listener captures this, so it has to go before the fixture does.
    void TearDown() override { Debug::RemoveListener(listener_); }

    std::vector<std::string> Logged(LogType type) const {
        std::vector<std::string> lines;
        for (const auto& [line, t] : logs_)
            if (t == type) lines.push_back(line);
        return lines;
    }

    ScratchDir dir_{"prefs"};
    fs::path db_;
    int listener_ = 0;
    // Filled in the order of logging. Tests clear it after their preparations, so that the counts
    // cover only the step being checked.
    std::vector<std::pair<std::string, LogType>> logs_;
};

TEST_F(PreferenceStoreTest, AbsentKeysReadAsTheGivenDefault) {
    PreferenceStore prefs(db_);
    EXPECT_EQ(prefs.GetInt("missing"), 0);
    EXPECT_EQ(prefs.GetInt("missing", -7), -7);
    EXPECT_EQ(prefs.GetFloat("missing"), 0.0f);
    EXPECT_EQ(prefs.GetFloat("missing", 2.5f), 2.5f);
    EXPECT_EQ(prefs.GetString("missing"), "");
    EXPECT_EQ(prefs.GetString("missing", "fallback"), "fallback");
    // A default handed to a getter is not stored: the key stays absent and no commit falls due.
    EXPECT_FALSE(prefs.HasKey("missing"));
    EXPECT_FALSE(prefs.HasPendingChanges());
    EXPECT_TRUE(fs::exists(db_)) << "the missing parent directory is created";
}

TEST_F(PreferenceStoreTest, ReadingWithAnotherTypeGivesTheDefault) {
    PreferenceStore prefs(db_);
    prefs.SetInt("i", 5);
    prefs.SetFloat("f", 1.5f);
    // Text that looks like a number: a converting read would give 12 below, where the default -1
    // is expected.
    prefs.SetString("s", "12");
    EXPECT_EQ(prefs.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(prefs.GetString("i", "d"), "d");
    EXPECT_EQ(prefs.GetInt("f", -1), -1);
    EXPECT_EQ(prefs.GetString("f", "d"), "d");
    EXPECT_EQ(prefs.GetInt("s", -1), -1);
    EXPECT_EQ(prefs.GetFloat("s", -1.0f), -1.0f);

    // Setting with another type replaces the type, also across a reopen.
    prefs.SetFloat("i", 0.25f);
    EXPECT_EQ(prefs.GetInt("i", -1), -1);
    ASSERT_TRUE(prefs.Commit());
    PreferenceStore reopened(db_);
    EXPECT_EQ(reopened.GetFloat("i"), 0.25f);
    EXPECT_EQ(reopened.GetInt("i", -1), -1);
    // The type is kept in the file too: the stored 1.5f read as an int gives -1 after the reopen,
    // not a truncated 1.
    EXPECT_EQ(reopened.GetInt("f", -1), -1);
}

TEST_F(PreferenceStoreTest, ValuesSurviveReopenWhetherCommittedOrLeftToTheDestructor) {
    // The length 3 is needed: built from the literal alone, the string would end at the NUL and
    // hold just "a".
    const std::string withNul("a\0b", 3);
    {
        PreferenceStore prefs(db_);
        prefs.SetInt("max", INT_MAX);
        prefs.SetInt("min", INT_MIN);
        prefs.SetFloat("third", 1.0f / 3.0f);
        prefs.SetString("nul", withNul);
        ASSERT_TRUE(prefs.Commit());
        EXPECT_FALSE(prefs.HasPendingChanges());
        // These come after the commit, so only the destructor at the end of the block can write
        // them.
        prefs.SetFloat("tiny", -1e-30f);
        prefs.SetString("utf8", "h\xC3\xA9llo \xE2\x9C\x93");
        prefs.SetString("empty", "");
        EXPECT_TRUE(prefs.HasPendingChanges());
    }
    PreferenceStore prefs(db_);
    EXPECT_EQ(prefs.GetInt("max"), INT_MAX);
    EXPECT_EQ(prefs.GetInt("min"), INT_MIN);
    // Compared exactly, without a tolerance: 1/3 has no finite decimal or binary form, so any
    // rounding on the way to the file and back would show.
    EXPECT_EQ(prefs.GetFloat("third"), 1.0f / 3.0f);
    EXPECT_EQ(prefs.GetString("nul"), withNul);
    EXPECT_EQ(prefs.GetFloat("tiny"), -1e-30f);
    EXPECT_EQ(prefs.GetString("utf8"), "h\xC3\xA9llo \xE2\x9C\x93");
    EXPECT_TRUE(prefs.HasKey("empty"));
    EXPECT_EQ(prefs.GetString("empty", "d"), "");
    EXPECT_FALSE(prefs.HasPendingChanges());
}

TEST_F(PreferenceStoreTest, DeletionsPersist) {
    {
        PreferenceStore prefs(db_);
        for (const char* key : {"a", "b", "c"}) prefs.SetInt(key, 1);
        ASSERT_TRUE(prefs.Commit());
        // "b" is on disk by now, so the deletion has to reach the file when the block ends.
        // Dropping it from memory alone would bring it back in the next block. Deleting a key that
        // was never set does no harm to the others.
        prefs.DeleteKey("b");
        prefs.DeleteKey("never-set");
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_TRUE(prefs.HasKey("a"));
    }
    {
        PreferenceStore prefs(db_);
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_TRUE(prefs.HasKey("a"));
        EXPECT_TRUE(prefs.HasKey("c"));
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("a"));
        // DeleteAll() waits for a commit like any other change, so the destructor has both the
        // clear and the later set to write, in that order.
        EXPECT_TRUE(prefs.HasPendingChanges());
        prefs.SetInt("after", 2); // a set after DeleteAll() must outlive the clear
    }
    PreferenceStore prefs(db_);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("c"));
    EXPECT_EQ(prefs.GetInt("after"), 2);
}

TEST_F(PreferenceStoreTest, CommitWithoutChangesLeavesTheFileAlone) {
    PreferenceStore prefs(db_);
    prefs.SetInt("volume", 7);
    ASSERT_TRUE(prefs.Commit());
    Connection observer = OpenRaw(db_);
    // Taken after the first commit, so that any later difference comes from a later one.
    sqlite3_int64 before = DataVersion(observer.get());

    EXPECT_TRUE(prefs.Commit());
    prefs.SetInt("volume", 7); // the same value again is no change
    EXPECT_FALSE(prefs.HasPendingChanges());
    EXPECT_TRUE(prefs.Commit());
    EXPECT_EQ(DataVersion(observer.get()), before);

    // Not even an empty transaction: it would wait for, and fail on, another writer's lock.
    Exec(observer.get(), "BEGIN IMMEDIATE");
    EXPECT_TRUE(prefs.Commit());
    // The lock has to be released here, or the real commit of 8 below would fail on it.
    Exec(observer.get(), "ROLLBACK");
    EXPECT_TRUE(logs_.empty());

    prefs.SetInt("volume", 8);
    EXPECT_TRUE(prefs.Commit());
    EXPECT_NE(DataVersion(observer.get()), before) << "the observer must see a real commit";
}

TEST_F(PreferenceStoreTest, CommitWritesOnlyTheKeysThatChanged) {
    PreferenceStore prefs(db_);
    prefs.SetInt("untouched", 1);
    prefs.SetInt("changed", 1);
    ASSERT_TRUE(prefs.Commit());
    Connection other = OpenRaw(db_);
    // Changes the row behind the store's back, while its memory still holds 1. A commit that wrote
    // every key would put the 1 back, so 99 after the reopen shows that only "changed" was
    // written.
    Exec(other.get(), "UPDATE prefs SET value = 99 WHERE key = 'untouched'");

    prefs.SetInt("changed", 2);
    ASSERT_TRUE(prefs.Commit());
    PreferenceStore reopened(db_);
    EXPECT_EQ(reopened.GetInt("untouched"), 99);
    EXPECT_EQ(reopened.GetInt("changed"), 2);
}

TEST_F(PreferenceStoreTest, KeysAreTextNotSql) {
    // Quotes, statement ends and pattern characters: each would break or widen a statement that
    // had the key pasted into its text.
    const std::vector<std::string> keys = {
        "'", "\"", "it's", "a\"b\"c", "x'); DROP TABLE prefs; --", "; DELETE FROM prefs;", "%_*", "", "key",
    };
    {
        PreferenceStore prefs(db_);
        // Values start at 1, because a lost key reads as 0 and would otherwise pass for the first
        // one.
        for (std::size_t i = 0; i < keys.size(); ++i) prefs.SetInt(keys[i], static_cast<int>(i) + 1);
    }
    PreferenceStore prefs(db_);
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(prefs.GetInt(keys[i]), static_cast<int>(i) + 1) << keys[i];
    // The key must match as a whole: "it's" contains the deleted quote and has to stay.
    prefs.DeleteKey("'");
    ASSERT_TRUE(prefs.Commit());
    PreferenceStore reopened(db_);
    EXPECT_FALSE(reopened.HasKey("'"));
    EXPECT_TRUE(reopened.HasKey("it's"));
}

TEST_F(PreferenceStoreTest, FailedCommitKeepsChangesPending) {
    PreferenceStore prefs(db_);
    // The store is opened before the lock is taken, so that the commit meets the lock and the
    // opening does not.
    Connection other = OpenRaw(db_);
    Exec(other.get(), "BEGIN IMMEDIATE"); // another writer holds the lock
    prefs.SetString("name", "Ranger");
    // A refused commit loses nothing: the value stays readable and pending, and the same call
    // succeeds once the lock is gone.
    EXPECT_FALSE(prefs.Commit());
    EXPECT_TRUE(prefs.HasPendingChanges());
    EXPECT_EQ(prefs.GetString("name"), "Ranger");
    EXPECT_EQ(Logged(LogType::Error).size(), 1u);

    Exec(other.get(), "ROLLBACK");
    EXPECT_TRUE(prefs.Commit());
    EXPECT_FALSE(prefs.HasPendingChanges());
    PreferenceStore reopened(db_);
    EXPECT_EQ(reopened.GetString("name"), "Ranger");
}

// One way to spoil a database. The name becomes part of the test's name, and apply gets the
// database path once the store on it is closed.
struct Damage {
    const char* name;
    void (*apply)(const fs::path& db);
};

// gtest finds this through the argument's namespace and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// Damage replaces whatever the store left behind, as a bad disk or a stray tool would.
void Replace(const fs::path& db) {
    // SQLite keeps its write-ahead log and shared memory beside the database under these suffixes;
    // left there, they could mix the old store's state into the new file. The += appends to the
    // file name, giving prefs.db-wal, where / would give a child path. Removing a file that is
    // absent is no error.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(fs::path(db) += suffix);
}

void WriteGarbage(const fs::path& db) {
    Replace(db);
    // The content does not start with the header SQLite expects, so the file is refused as a
    // database.
    WriteFile(db, std::string(4096, '\x5a') + "not a database");
    WriteFile(fs::path(db) += "-wal", "garbage wal");
}

// A sound SQLite file with a table of the right name but other columns: it opens without
// complaint, and only a look at the table shows that it is unusable.
void CreateWrongTable(const fs::path& db) {
    Replace(db);
    Connection raw = OpenRaw(db);
    Exec(raw.get(), "CREATE TABLE prefs(name TEXT, amount REAL)");
}

// The key and value columns are there, but without a primary key nothing holds a key to one row.
void CreateKeyWithoutPrimaryKey(const fs::path& db) {
    Replace(db);
    Connection raw = OpenRaw(db);
    Exec(raw.get(), "CREATE TABLE prefs(key TEXT, type INTEGER, value)");
}

class DamagedPreferenceStoreTest : public PreferenceStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedPreferenceStoreTest, DamagedFileIsMovedAsideAndPlayGoesOn) {
    // The second round damages the store that replaced the first one. Its file must go to
    // .damaged-2, leaving .damaged-1 alone.
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        {
            PreferenceStore prefs(db_);
            prefs.SetInt("progress", n);
        }
        // The store was closed by the block above, so its last write cannot land on top of the
        // damage.
        GetParam().apply(db_);
        logs_.clear();

        PreferenceStore prefs(db_);
        fs::path aside = fs::path(db_) += ".damaged-" + std::to_string(n);
        EXPECT_TRUE(fs::exists(aside));
        std::vector<std::string> warnings = Logged(LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        std::string line = warnings[0];
        std::size_t asideAt = line.find(aside.string());
        ASSERT_NE(asideAt, std::string::npos) << line;
        line.erase(asideAt, aside.string().size()); // the aside path contains the original
        EXPECT_NE(line.find(db_.string()), std::string::npos) << warnings[0];
        EXPECT_TRUE(Logged(LogType::Error).empty());

        // No backup was saved in this test, so the replacement starts empty instead of being
        // restored.
        EXPECT_FALSE(prefs.HasKey("progress"));
        prefs.SetInt("fresh", n);
        ASSERT_TRUE(prefs.Commit());
        PreferenceStore reopened(db_);
        EXPECT_EQ(reopened.GetInt("fresh"), n);
    }
}

// The lambda supplies the last part of each test name, which gtest wants unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Damage, DamagedPreferenceStoreTest,
                         ::testing::Values(Damage{"Garbage", WriteGarbage}, Damage{"WrongColumns", CreateWrongTable},
                                           Damage{"NoPrimaryKey", CreateKeyWithoutPrimaryKey}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, DamagedWalMovesWithTheDatabase) {
    // No store has been opened yet to create the folder, and WriteFile() needs it.
    fs::create_directories(db_.parent_path());
    WriteGarbage(db_);
    PreferenceStore prefs(db_);
    fs::path asideWal = fs::path(db_) += ".damaged-1-wal";
    ASSERT_TRUE(fs::exists(asideWal));
    // The log has to arrive as it was written, all 11 bytes, neither emptied nor rebuilt by the
    // attempt to open the database.
    EXPECT_EQ(fs::file_size(asideWal), std::string_view("garbage wal").size());
}

TEST_F(PreferenceStoreTest, UnusableLocationKeepsPreferencesInMemory) {
    WriteFile(dir_ / "file", "x");
    // A regular file stands where the parent folder should be, so the folder cannot be created by
    // any user, root included.
    const fs::path impossible = dir_ / "file" / "prefs.db";
    {
        PreferenceStore prefs(impossible);
        // An error and no warning: nothing was damaged or moved, the store just has no file to
        // write to.
        EXPECT_EQ(Logged(LogType::Error).size(), 1u);
        EXPECT_TRUE(Logged(LogType::Warning).empty());
        prefs.SetInt("volume", 3);
        EXPECT_EQ(prefs.GetInt("volume"), 3);
        EXPECT_FALSE(prefs.Commit());
        EXPECT_TRUE(prefs.HasPendingChanges());
        EXPECT_EQ(prefs.path(), impossible);
    }
    // Checked after the block, so the destructor's attempt to write is covered as well.
    EXPECT_FALSE(fs::exists(impossible));
}

// Gives an empty string when the file cannot be opened, so callers must rule that out before they
// compare contents.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A way a sound file becomes unusable for a while, and the way back.
struct Unusable {
    const char* name;
    // False (the test is skipped) when this machine cannot make the file unusable.
    bool (*make)(const fs::path& dir);
    void (*mend)(const fs::path& dir);
    // Runs the given opening between make and mend, either as it is or through the AsNobody
    // helper.
    void (*around)(const std::function<void()>& open);
};

void Directly(const std::function<void()>& open) { open(); }

// The qualifier matters: without it this function would call itself.
void AsNobody(const std::function<void()>& open) { testing::AsNobody(open); }

bool Unreadable(const fs::path& dir) {
    // Mode 000 stops ordinary users but not root, so this case is paired with AsNobody and not
    // with Directly.
    fs::permissions(dir / "prefs.db", fs::perms::none);
    return true;
}
void Readable(const fs::path& dir) {
    fs::permissions(dir / "prefs.db", fs::perms::owner_read | fs::perms::owner_write);
}

// A tiny file system filled to the last byte.
bool Full(const fs::path& dir) {
    // Folder() must have mounted the small file system first, because the loop ends only when a
    // write fails. At 256k that takes at most 64 blocks of 4096 bytes. Flushing after each block
    // brings the failure out there, instead of leaving data in the stream's buffer.
    std::ofstream filler(dir / "filler", std::ios::binary);
    const std::string block(4096, 'f');
    while (filler.write(block.data(), static_cast<std::streamsize>(block.size()))) filler.flush();
    return true;
}
// The stream in Full() is closed by then, so removing the file gives its space back at once.
void Freed(const fs::path& dir) { fs::remove(dir / "filler"); }

class UnusablePreferenceStoreTest : public PreferenceStoreTest, public ::testing::WithParamInterface<Unusable> {
protected:
    void TearDown() override {
        // dir_ is destroyed after TearDown(), and a folder cannot be removed while something is
        // mounted on it. The stores are locals of the test body and closed by now, so no open file
        // keeps the mount busy.
        if (mounted_) umount(disk_.c_str());
        PreferenceStoreTest::TearDown();
    }
    // The data folder: a small file system of its own when the case fills it.
    fs::path Folder() {
        disk_ = dir_ / "disk";
        fs::create_directories(disk_);
        // Both folders are opened to everyone, so that another user gets as far as the file and
        // fails there, not on the way to it.
        fs::permissions(dir_, fs::perms::all);
        fs::permissions(disk_, fs::perms::all);
        // Must match the name given in the suite's list: it decides whether Full() gets a small
        // file system to fill.
        if (std::string(GetParam().name) == "DiskFull") {
            // Mounting needs root. An empty path tells the test to skip.
            if (geteuid() != 0) return {};
            mounted_ = mount("tmpfs", disk_.c_str(), "tmpfs", 0, "size=256k") == 0;
            if (!mounted_) return {};
        }
        return disk_;
    }
    fs::path disk_;
    bool mounted_ = false;
};

void PrintTo(const Unusable& unusable, std::ostream* out) { *out << unusable.name; }

TEST_P(UnusablePreferenceStoreTest, ASoundFileThatCannotBeUsedNowIsLeftAsItIsAndReadAgainLater) {
    const fs::path folder = Folder();
    if (folder.empty()) GTEST_SKIP() << "a small file system of its own needs root";
    const fs::path db = folder / "prefs.db";
    {
        PreferenceStore prefs(db);
        prefs.SetInt("TotalCash", 4200);
    }
    // Taken with the store closed, so the bytes are settled and can be compared after the trouble
    // is over.
    const std::string before = ReadAll(db);
    ASSERT_FALSE(before.empty());
    ASSERT_TRUE(GetParam().make(folder));
    logs_.clear();
    // The store lives and dies inside the callback, so its destructor also runs while the file is
    // unusable. If the 1 ever reached the file, the last check would not find 4200.
    GetParam().around([&] {
        PreferenceStore prefs(db);
        EXPECT_TRUE(prefs.inMemoryOnly());
        prefs.SetInt("TotalCash", 1);
        EXPECT_FALSE(prefs.Commit());
    });
    // One error in all for the opening, the refused commit and the destructor together.
    ASSERT_EQ(Logged(LogType::Error).size(), 1u);
    EXPECT_NE(Logged(LogType::Error)[0].find("cannot use " + db.string() + " now"), std::string::npos)
        << Logged(LogType::Error)[0];
    // The [0] is evaluated only when the expectation fails, and then there is a warning to show.
    EXPECT_TRUE(Logged(LogType::Warning).empty()) << Logged(LogType::Warning)[0];
    EXPECT_FALSE(fs::exists(fs::path(db) += ".damaged-1")) << "a sound file is never moved aside";
    GetParam().mend(folder);
    EXPECT_EQ(ReadAll(db), before);
    PreferenceStore healthy(db);
    EXPECT_FALSE(healthy.inMemoryOnly());
    EXPECT_EQ(healthy.GetInt("TotalCash"), 4200);
}

INSTANTIATE_TEST_SUITE_P(Unusable, UnusablePreferenceStoreTest,
                         ::testing::Values(Unusable{"NoPermission", Unreadable, Readable, AsNobody},
                                           Unusable{"DiskFull", Full, Freed, Directly}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, ADamagedStoreIsRestoredFromItsLastGoodCopy) {
    {
        PreferenceStore prefs(db_);
        prefs.SetInt("TotalCash", 700);
        ASSERT_TRUE(prefs.Commit());
        ASSERT_TRUE(prefs.SaveBackup());
        // Written by the destructor, so the database holds 900 while the copy still holds 700.
        prefs.SetInt("TotalCash", 900); // after the copy: lost with the damage
    }
    WriteGarbage(db_);
    logs_.clear();
    {
        PreferenceStore prefs(db_);
        EXPECT_EQ(prefs.GetInt("TotalCash"), 700);
        ASSERT_EQ(Logged(LogType::Warning).size(), 1u);
        EXPECT_NE(Logged(LogType::Warning)[0].find("restored from its last good copy " + prefs.backupPath().string()),
                  std::string::npos)
            << Logged(LogType::Warning)[0];
        EXPECT_TRUE(fs::exists(fs::path(db_) += ".damaged-1"));
        prefs.SetInt("TotalCash", 800);
    }
    // The temporary store is closed at the end of this statement, before the file is damaged
    // again.
    EXPECT_EQ(PreferenceStore(db_).GetInt("TotalCash"), 800) << "the restored store is the store again";
    // A damaged copy restores nothing: defaults, and the reason.
    WriteGarbage(db_);
    WriteFile(fs::path(db_) += ".backup", "not a database either");
    logs_.clear();
    PreferenceStore prefs(db_);
    EXPECT_FALSE(prefs.HasKey("TotalCash"));
    // Both files are bad, yet a single warning tells of it.
    ASSERT_EQ(Logged(LogType::Warning).size(), 1u);
    EXPECT_NE(Logged(LogType::Warning)[0].find("is damaged too, starting with defaults"), std::string::npos)
        << Logged(LogType::Warning)[0];
}

TEST_F(PreferenceStoreTest, TheBackupFollowsEveryCommitAndIsNotRewrittenWithoutOne) {
    const fs::path backup = fs::path(db_) += ".backup";
    {
        PreferenceStore prefs(db_);
        prefs.SetInt("TotalCash", 700);
        ASSERT_TRUE(prefs.Commit());
        ASSERT_TRUE(prefs.SaveBackup());
        const auto written = fs::last_write_time(backup);
        // An hour back is far more than the resolution of file times, so even an immediate rewrite
        // would show as a changed time.
        fs::last_write_time(backup, written - std::chrono::hours(1));
        ASSERT_TRUE(prefs.SaveBackup()) << "nothing committed since: the copy stands";
        EXPECT_EQ(fs::last_write_time(backup), written - std::chrono::hours(1));
        prefs.SetInt("TotalCash", 900);
        ASSERT_TRUE(prefs.Commit());
        ASSERT_TRUE(prefs.SaveBackup());
        // The copy is built under this temporary name, and none may be left once it is done.
        EXPECT_FALSE(fs::exists(fs::path(backup) += ".tmp"));
    }
    WriteGarbage(db_);
    EXPECT_EQ(PreferenceStore(db_).GetInt("TotalCash"), 900) << "the copy made after the second commit";
}

TEST_F(PreferenceStoreTest, ABackupMadeLaterHoldsTheCommitsAndAFailedOneIsToldOfAndNotTakenForMade) {
    {
        PreferenceStore prefs(db_);
        prefs.SetInt("TotalCash", 700);
        ASSERT_TRUE(prefs.Commit());
        prefs.SaveBackupLater();
        prefs.SetInt("TotalCash", 800); // committed while the first copy may still be made
        ASSERT_TRUE(prefs.Commit());
        // The second request is what brings 800 into the copy. The end of the block has to see it
        // through, because the database is damaged right after and the next store has only the
        // copy to read.
        prefs.SaveBackupLater();
    }
    WriteGarbage(db_);
    PreferenceStore prefs(db_);
    EXPECT_EQ(prefs.GetInt("TotalCash"), 800);
    const fs::path blocker = fs::path(db_) += ".backup.tmp";
    // A folder with something in it, standing at the temporary name, can be neither opened as a
    // file nor removed by a plain remove, so the copy fails even for root.
    fs::create_directories(blocker / "in the way");
    prefs.SetInt("TotalCash", 900);
    ASSERT_TRUE(prefs.Commit());
    logs_.clear();
    prefs.SaveBackupLater();
    EXPECT_FALSE(prefs.SaveBackup()) << "the failed copy is not taken for one made";
    ASSERT_EQ(Logged(LogType::Error).size(), 2u) << "the failed copy, then the one tried again";
    EXPECT_NE(Logged(LogType::Error)[0].find("could not copy"), std::string::npos) << Logged(LogType::Error)[0];
    fs::remove_all(blocker);
}

} // namespace
} // namespace wt
