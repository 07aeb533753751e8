#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace wt {

// Player preferences, typed key/value pairs kept in an SQLite file. Every value
// lives in memory, so reads never touch the disk; Commit() writes what changed
// in one transaction, so a crash leaves either the old or the new frame's values.
class PreferenceStore {
public:
    // Opens (creating if needed) the SQLite database at path. A damaged/unreadable database file
    // is moved aside to "<path>.damaged-N" (first free N starting at 1; also move its -wal/-shm
    // companions), logged with Debug::LogWarning with a line naming both paths, and a fresh
    // database is created, so play goes on with defaults. If even that fails, the store works
    // in memory only (logged with LogError) and never crashes.
    explicit PreferenceStore(std::filesystem::path path);
    ~PreferenceStore();   // commits pending changes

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

private:
    using Value = std::variant<int, float, std::string>;
    enum class Outcome { Ok, Damaged, Failed };

    template <typename T> T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, Value value);

    Outcome Open(std::string& why);
    Outcome Configure(std::string& why);
    bool CheckIntegrity(std::string& why);
    bool CreateTable(std::string& why);
    bool HasExpectedShape(std::string& why);
    bool PrepareStatements(std::string& why);
    bool LoadAll(std::string& why);
    void LoadRow(sqlite3_stmt* row);
    void Close();
    bool MoveDamagedAside(const std::string& why);
    void FallBackToMemory(const std::string& why);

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
    std::set<std::string, std::less<>> dirty_;   // changed or deleted since the last commit
    bool cleared_ = false;                        // DeleteAll() since the last commit
};

} // namespace wt
