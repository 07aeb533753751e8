#include "PreferenceStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>
#include <memory>
#include <utility>
#include <vector>

#include "DamagedFile.h"
#include "Debug.h"

namespace wt {
namespace {

namespace fs = std::filesystem;

// Another instance of the game may hold the write lock briefly; waiting longer would stall a frame.
constexpr int kBusyTimeoutMs = 100;

// The type column holds the index of the value's alternative in PreferenceStore::Value.
enum TypeCode : int { kInt = 0, kFloat = 1, kString = 2 };

const char* const kCompanions[] = {"-wal", "-shm", "-journal"};

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    int bytes = sqlite3_column_bytes(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(bytes)) : std::string();
}

// The only errors that say the file itself is damaged; any other (no permission, an I/O
// error, a full disk, a lock) says it cannot be used now, and it must then stay as it is.
bool SaysDamaged(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// A file name as an SQLite URI path: the characters a URI gives a meaning escaped.
std::string UriPath(const fs::path& path) {
    std::string out = "file:";
    for (char c : path.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static const char* const kHex = "0123456789ABCDEF";
            out += '%';
            out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            out += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

// An open database passes SQLite's quick check.
bool PassesQuickCheck(sqlite3* db) {
    sqlite3_stmt* check = nullptr;
    bool ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
              sqlite3_step(check) == SQLITE_ROW && ColumnText(check, 0) == "ok";
    sqlite3_finalize(check);
    return ok;
}

// The file's data on the disk, as far as the disk says it is.
bool SyncFile(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fdatasync(fd) == 0;
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return synced;
}

void RemoveWithCompanions(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    for (const char* companion : kCompanions) fs::remove(WithSuffix(path, companion), ec);
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int index, const std::variant<int, float, std::string>& value) {
    if (const int* i = std::get_if<int>(&value))
        sqlite3_bind_int(statement, index, *i);
    else if (const float* f = std::get_if<float>(&value))
        sqlite3_bind_double(statement, index, *f);
    else
        BindText(statement, index, std::get<std::string>(value));
}

} // namespace

PreferenceStore::PreferenceStore(std::filesystem::path path) : path_(std::move(path)) {
    std::error_code ec;
    if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
    std::string why;
    Outcome outcome = Open(why);
    fs::path aside;
    if (outcome == Outcome::Damaged && MoveDamagedAside(why, aside)) {
        std::string restore;
        const bool restored = RestoreBackup(restore);
        const std::string damage = why;
        outcome = Open(why);
        Debug::LogWarning("PreferenceStore: damaged preferences " + path_.string() + " moved to " + aside.string() +
                          " (" + damage + "); " +
                          (restored ? "restored from its last good copy " + backupPath().string()
                                    : restore + ", starting with defaults"));
    }
    if (outcome != Outcome::Ok) FallBackToMemory(why);
}

PreferenceStore::~PreferenceStore() {
    Commit();
    FinishBackup();
    Close();
}

template <typename T>
T PreferenceStore::Get(std::string_view key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

int PreferenceStore::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void PreferenceStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // Games set the same options every frame; only real changes reach the disk.
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    dirty_.emplace(key);
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_.emplace(key);
}

void PreferenceStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_.clear();
    cleared_ = true;
}

bool PreferenceStore::HasPendingChanges() const { return cleared_ || !dirty_.empty(); }

const std::filesystem::path& PreferenceStore::path() const { return path_; }

bool PreferenceStore::Commit() {
    if (!HasPendingChanges()) return true;
    if (!db_) return false;
    if (WriteTransaction()) {
        backedUp_ = false;
        dirty_.clear();
        cleared_ = false;
        if (!problem_.empty()) Debug::Log("PreferenceStore: saving to " + path_.string() + " again");
        problem_.clear();
        return true;
    }
    std::string error = LastError();
    if (!sqlite3_get_autocommit(db_)) Run(rollback_);
    // A full disk fails every frame that writes: said once, until a commit succeeds again.
    if (problem_ != error)
        Debug::LogError("PreferenceStore: could not save " + path_.string() + ": " + error +
                        "; changes are kept in memory until a commit succeeds");
    problem_ = error;
    return false;
}

bool PreferenceStore::WriteTransaction() {
    if (!Run(begin_)) return false;
    if (cleared_ && !Run(clear_)) return false;
    for (const std::string& key : dirty_)
        if (!WriteKey(key)) return false;
    return Run(commit_);
}

bool PreferenceStore::WriteKey(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        BindText(delete_, 1, key);
        return Run(delete_);
    }
    BindText(upsert_, 1, key);
    sqlite3_bind_int(upsert_, 2, static_cast<int>(it->second.index()));
    BindValue(upsert_, 3, it->second);
    return Run(upsert_);
}

bool PreferenceStore::Run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    // Bindings point into strings that may not outlive this call.
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

std::string PreferenceStore::LastError() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }

PreferenceStore::Outcome PreferenceStore::Open(std::string& why) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (!db_) {
        why = "open: out of memory";
        return Outcome::Failed;
    }
    // A failed open must leave a damaged file and its WAL as they were, for moving them aside.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    Outcome outcome = Outcome::Damaged;
    if (rc == SQLITE_OK) {
        outcome = Configure(why);
    } else {
        why = "open: " + LastError();
        outcome = FromError();
    }
    if (outcome == Outcome::Ok) {
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, static_cast<int*>(nullptr));
        return outcome;
    }
    if (!Exists(path_)) outcome = Outcome::Failed;
    Close();
    values_.clear();
    dirty_.clear();
    return outcome;
}

PreferenceStore::Outcome PreferenceStore::Configure(std::string& why) {
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // WAL keeps committed transactions across a process kill; NORMAL only risks the last one on power loss.
    const char* pragmas = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";
    if (sqlite3_exec(db_, pragmas, nullptr, nullptr, nullptr) != SQLITE_OK) {
        why = "setup: " + LastError();
        return FromError();
    }
    if (Outcome o = CheckIntegrity(why); o != Outcome::Ok) return o;
    if (!CreateTable(why)) return FromError();
    if (Outcome o = HasExpectedShape(why); o != Outcome::Ok) return o;
    if (!PrepareStatements(why) || !LoadAll(why)) return FromError();
    return Outcome::Ok;
}

PreferenceStore::Outcome PreferenceStore::FromError() const { return FromCode(db_ ? sqlite3_errcode(db_) : SQLITE_OK); }

PreferenceStore::Outcome PreferenceStore::FromCode(int rc) {
    return SaysDamaged(rc) ? Outcome::Damaged : Outcome::Failed;
}

PreferenceStore::Outcome PreferenceStore::CheckIntegrity(std::string& why) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(check);
    std::string result = rc == SQLITE_ROW ? ColumnText(check, 0) : LastError();
    sqlite3_finalize(check);
    if (rc == SQLITE_ROW && result == "ok") return Outcome::Ok;
    why = "integrity check: " + result;
    // Any row but "ok" reports damage; an error is judged by its code.
    return rc == SQLITE_ROW ? Outcome::Damaged : FromCode(rc);
}

bool PreferenceStore::CreateTable(std::string& why) {
    const char* sql = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    why = "create table: " + LastError();
    return false;
}

PreferenceStore::Outcome PreferenceStore::HasExpectedShape(std::string& why) {
    static const char* const kColumns[] = {"key", "type", "value"};
    sqlite3_stmt* info = nullptr;
    int rc = sqlite3_prepare_v2(db_, "PRAGMA table_info(prefs)", -1, &info, nullptr);
    bool shaped = true;
    int count = 0;
    while (rc == SQLITE_OK && (rc = sqlite3_step(info)) == SQLITE_ROW) {
        bool primary = sqlite3_column_int(info, 5) != 0;
        shaped = shaped && count < 3 && ColumnText(info, 1) == kColumns[count] && primary == (count == 0);
        ++count;
        rc = SQLITE_OK;
    }
    sqlite3_finalize(info);
    if (rc != SQLITE_DONE) {
        why = "table info: " + LastError();
        return FromCode(rc);
    }
    if (shaped && count == 3) return Outcome::Ok;
    // A table of another shape is a file this store never wrote.
    why = "table prefs has an unexpected shape";
    return Outcome::Damaged;
}

bool PreferenceStore::PrepareStatements(std::string& why) {
    struct Entry {
        sqlite3_stmt** statement;
        const char* sql;
    };
    const Entry entries[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&clear_, "DELETE FROM prefs"},
    };
    for (const Entry& entry : entries) {
        if (sqlite3_prepare_v3(db_, entry.sql, -1, SQLITE_PREPARE_PERSISTENT, entry.statement, nullptr) != SQLITE_OK) {
            why = std::string("prepare: ") + LastError();
            return false;
        }
    }
    return true;
}

bool PreferenceStore::LoadAll(std::string& why) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &select, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) LoadRow(select);
    }
    sqlite3_finalize(select);
    if (rc == SQLITE_DONE) return true;
    why = "load: " + LastError();
    return false;
}

void PreferenceStore::LoadRow(sqlite3_stmt* row) {
    std::string key = ColumnText(row, 0);
    int storage = sqlite3_column_type(row, 2);
    int type = sqlite3_column_int(row, 1);
    sqlite3_int64 integer = sqlite3_column_int64(row, 2);
    if (type == kInt && storage == SQLITE_INTEGER && integer >= INT_MIN && integer <= INT_MAX)
        values_.emplace(key, static_cast<int>(integer));
    else if (type == kFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER))
        values_.emplace(key, static_cast<float>(sqlite3_column_double(row, 2)));
    else if (type == kString && storage == SQLITE_TEXT)
        values_.emplace(key, ColumnText(row, 2));
    else
        dirty_.insert(key); // a row this store cannot have written; drop it at the next commit
}

void PreferenceStore::Close() {
    for (sqlite3_stmt** statement : {&begin_, &commit_, &rollback_, &upsert_, &delete_, &clear_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool PreferenceStore::MoveDamagedAside(const std::string& why, fs::path& aside) {
    aside = DamagedFile::FreeName(path_, {"-wal", "-shm", "-journal"});
    std::error_code ec;
    fs::rename(path_, aside, ec);
    if (ec) {
        Debug::LogError("PreferenceStore: could not move damaged " + path_.string() + " (" + why + ") to " +
                        aside.string() + ": " + ec.message());
        return false;
    }
    for (const char* companion : kCompanions) {
        fs::path from = WithSuffix(path_, companion);
        if (Exists(from)) fs::rename(from, WithSuffix(aside, companion), ec);
    }
    return true;
}

fs::path PreferenceStore::backupPath() const { return WithSuffix(path_, ".backup"); }

bool PreferenceStore::RestoreBackup(std::string& why) {
    const fs::path backup = backupPath();
    why = "no last good copy";
    if (!Exists(backup)) return false;
    sqlite3* copy = nullptr;
    sqlite3_open_v2(UriPath(backup).c_str(), &copy, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const bool sound = copy && PassesQuickCheck(copy);
    sqlite3_close_v2(copy);
    why = "the last good copy " + backup.string() + " is damaged too";
    if (!sound) return false;
    // Copied under another name first: a crash mid-copy must not leave half a store behind.
    const fs::path temp = WithSuffix(path_, ".restoring");
    std::error_code ec;
    fs::copy_file(backup, temp, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(temp, path_, ec);
    if (ec) {
        fs::remove(temp, ec);
        why = "the last good copy " + backup.string() + " could not be copied: " + ec.message();
        return false;
    }
    return true;
}

bool PreferenceStore::SaveBackup() {
    FinishBackup(); // an earlier copy's failure is told, and the copy is made again
    SaveBackupLater();
    FinishBackup();
    return db_ && problem_.empty() && backedUp_;
}

void PreferenceStore::SaveBackupLater() {
    TellBackupFailures();
    // A copy of the same commits would be the same file.
    if (!db_ || !problem_.empty() || backedUp_) return;
    // A connection of its own, its snapshot taken here: this one goes on committing while the
    // copy is made, and the copy holds what was committed when it was asked for.
    sqlite3* source = nullptr;
    int rc = sqlite3_open_v2(UriPath(path_).c_str(), &source, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(source, kBusyTimeoutMs);
        rc = sqlite3_exec(source, "BEGIN; SELECT count(*) FROM prefs", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        LogBackupFailure(source ? sqlite3_errmsg(source) : "out of memory");
        sqlite3_close_v2(source);
        return;
    }
    backedUp_ = true; // taken back if the copy fails
    // Closed, its snapshot let go, wherever the copy ends: made, or overtaken by a newer one.
    std::shared_ptr<sqlite3> snapshot(source, sqlite3_close_v2);
    backups_.Start([this, snapshot] {
        std::string error;
        CopyTo(snapshot.get(), error);
        return error;
    });
}

void PreferenceStore::FinishBackup() {
    backups_.Wait();
    TellBackupFailures();
}

void PreferenceStore::TellBackupFailures() {
    const std::vector<std::string> failures = backups_.TakeFailures();
    if (failures.empty()) return;
    backedUp_ = false;
    for (const std::string& failure : failures) LogBackupFailure(failure);
}

void PreferenceStore::LogBackupFailure(const std::string& error) const {
    Debug::LogError("PreferenceStore: could not copy " + path_.string() + " to " + backupPath().string() + ": " +
                    error);
}

bool PreferenceStore::CopyTo(sqlite3* from, std::string& error) const {
    const fs::path backup = backupPath();
    const fs::path temp = WithSuffix(backup, ".tmp");
    RemoveWithCompanions(temp);
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(UriPath(temp).c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI,
                             nullptr);
    // The copy is scratch until it takes the backup's name: written with no journal and no
    // syncs of its own, then synced once, whole, before the rename.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(copy, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* step = sqlite3_backup_init(copy, "main", from, "main");
        rc = step ? sqlite3_backup_step(step, -1) : sqlite3_errcode(copy);
        sqlite3_backup_finish(step);
        if (rc == SQLITE_DONE) rc = PassesQuickCheck(copy) ? SQLITE_OK : SQLITE_CORRUPT;
        // The copy is a single file that opens read-only anywhere, WAL or not.
        if (rc == SQLITE_OK) rc = sqlite3_exec(copy, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    }
    error = copy ? sqlite3_errmsg(copy) : "out of memory";
    sqlite3_close_v2(copy);
    if (rc == SQLITE_OK && !SyncFile(temp)) {
        rc = SQLITE_IOERR;
        error = std::string("sync: ") + std::strerror(errno);
    }
    std::error_code ec;
    if (rc == SQLITE_OK) fs::rename(temp, backup, ec);
    if (rc == SQLITE_OK && !ec) {
        error.clear();
        return true;
    }
    RemoveWithCompanions(temp);
    if (ec) error = ec.message();
    return false;
}

void PreferenceStore::FallBackToMemory(const std::string& why) {
    problem_ = why;
    // What the file holds still shows, though nothing of this run can be saved to it.
    const bool read =
        Exists(path_) && (ReadOnlyInto(UriPath(path_) + "?mode=ro") || ReadOnlyInto(UriPath(path_) + "?immutable=1"));
    Debug::LogError("PreferenceStore: cannot use " + path_.string() + " now (" + why +
                    "); the file is left as it is and preferences are kept in memory only, " +
                    (read ? "starting from what it holds" : "starting with defaults"));
}

bool PreferenceStore::ReadOnlyInto(const std::string& uri) {
    values_.clear();
    dirty_.clear();
    sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::string why;
    const bool read = db_ && PassesQuickCheck(db_) && LoadAll(why);
    Close();
    if (!read) {
        values_.clear();
        dirty_.clear();
    }
    return read;
}

} // namespace wt
