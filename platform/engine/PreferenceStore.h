#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "BackgroundCopier.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wt {

// Player preferences, typed key/value pairs kept in an SQLite file. Every value
// lives in memory, so reads never touch the disk; Commit() writes what changed
// in one transaction, so a crash leaves either the old or the new frame's values.
class PreferenceStore {
public:
    // Opens (creating if needed) the SQLite database at path. Only a damaged database (it opens
    // and fails its integrity check, or is no database at all) is moved aside to
    // "<path>.damaged-N" (first free N from 1, with its -wal/-shm companions), logged with a
    // warning naming both paths; it is then replaced by the last good copy ("<path>.backup")
    // when that is sound, else by a fresh database with defaults. A file that cannot be used
    // now (no permission, an I/O error, a full disk) is left untouched: the store works in
    // memory only, from what it can still read of it, logged with LogError, and the next
    // start on a healthy disk reads it again. Never crashes.
    explicit PreferenceStore(std::filesystem::path path);
    ~PreferenceStore(); // commits pending changes

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A key stored with another type reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes every change since the last commit in ONE transaction. No-op (no SQL) when nothing changed.
    // Returns false (and logs) when the write failed; the changes stay pending.
    // A store working in memory only has nowhere to write and returns false while changes are pending.
    bool Commit();
    bool HasPendingChanges() const;
    const std::filesystem::path& path() const;
    // True while changes cannot reach the disk (the file could not be opened, or the last
    // commit failed); problem() says why.
    bool inMemoryOnly() const { return !db_ || !problem_.empty(); }
    const std::string& problem() const { return problem_; }
    // Copies the database, as of its last commit, to "<path>.backup" through SQLite's online
    // backup, whole or not at all. False (logged) when there is nothing sound to copy or the
    // copy failed; the earlier copy then stays. Nothing is copied while the last copy made by
    // this store still holds every commit.
    bool SaveBackup();
    // The same copy, as of now, made on a thread of its own, so that the frame that asks goes on
    // at once; while one is made, the newest asked for waits its turn. Failures are logged by the
    // next call of either, and when the store closes.
    void SaveBackupLater();
    // Waits for a copy being made, if any, and logs its failure.
    void FinishBackup();
    std::filesystem::path backupPath() const;

    using Value = std::variant<int, float, std::string>;
    // Every key and its value, in key order.
    const std::map<std::string, Value, std::less<>>& entries() const { return values_; }

private:
    enum class Outcome { Ok, Damaged, Failed };

    template <typename T>
    T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);

    Outcome Open(std::string& why);
    Outcome Configure(std::string& why);
    Outcome CheckIntegrity(std::string& why);
    bool CreateTable(std::string& why);
    Outcome HasExpectedShape(std::string& why);
    bool PrepareStatements(std::string& why);
    bool LoadAll(std::string& why);
    void LoadRow(sqlite3_stmt* row);
    void Close();
    // Damaged when the error says the file is; Failed (cannot be used now) for any other.
    Outcome FromError() const;
    static Outcome FromCode(int rc);
    // False (logged) when the file could not be moved; aside is where it went.
    bool MoveDamagedAside(const std::string& why, std::filesystem::path& aside);
    // Puts the last good copy in place of the moved file; false, with why, when there is none sound.
    bool RestoreBackup(std::string& why);
    void FallBackToMemory(const std::string& why);
    bool ReadOnlyInto(const std::string& uri);

    // The copy behind SaveBackupLater, from the given connection; false with error when it failed.
    bool CopyTo(sqlite3* from, std::string& error) const;
    // Logs what the copies made in the background reported.
    void TellBackupFailures();
    void LogBackupFailure(const std::string& error) const;

    bool WriteTransaction();
    bool WriteKey(const std::string& key);
    bool Run(sqlite3_stmt* statement);
    std::string LastError() const;

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;

    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_; // changed or deleted since the last commit
    bool cleared_ = false;                     // DeleteAll() since the last commit
    std::string problem_;                      // why changes stay in memory; empty while they are saved
    bool backedUp_ = false;                    // the backup holds (or is being given) every commit so far
    BackgroundCopier backups_;
};

} // namespace wt
