#include "engine/prefs/store_file.h"

#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/move_aside.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The kind column is the index of the value's alternative in PreferenceValue. Floats are kept as
// their IEEE bits so that every value, NaN and -0 included, reads back exactly.
constexpr int64_t kIntKind = 0;
constexpr int64_t kFloatKind = 1;
constexpr int64_t kStringKind = 2;
static_assert(std::is_same_v<std::variant_alternative_t<kIntKind, PreferenceValue>, int32_t>);
static_assert(std::is_same_v<std::variant_alternative_t<kFloatKind, PreferenceValue>, float>);
static_assert(
    std::is_same_v<std::variant_alternative_t<kStringKind, PreferenceValue>, std::string>);

constexpr int64_t kSchemaVersion = 1;
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL, "
    "CHECK ((kind IN (0, 1) AND typeof(value) = 'integer' "
    "AND value BETWEEN -2147483648 AND 2147483647) OR (kind = 2 AND typeof(value) = 'text'))) "
    "WITHOUT ROWID";

// A file that SQLite can read but that is not a sound store.
class Damaged : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A sound store of a later schema: an older build must neither use nor replace it.
class FromNewerBuild : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

bool IsDamage(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

std::string QueryText(const sqlite::Connection& db, std::string_view sql) {
    sqlite::Statement query(db.Handle(), sql);
    return query.Step() ? std::string(query.ColumnText(0)) : std::string();
}

int64_t QueryInt(const sqlite::Connection& db, std::string_view sql) {
    sqlite::Statement query(db.Handle(), sql);
    return query.Step() ? query.ColumnInt(0) : 0;
}

// The check lists every fault, one per line; the log gets one line, so the first few suffice.
std::string OneLine(std::string text) {
    constexpr size_t kLongest = 160;
    for (size_t at; (at = text.find('\n')) != std::string::npos;)
        text.replace(at, 1, "; ");
    if (text.size() > kLongest)
        text = text.substr(0, kLongest) + "...";
    return text;
}

void CheckIntegrity(const sqlite::Connection& db) {
    std::string verdict = QueryText(db, "PRAGMA quick_check");
    if (verdict != "ok")
        throw Damaged("quick_check: " + OneLine(verdict));
}

// True for a brand-new file; anything else must hold exactly this version of the table.
bool IsNewFile(const sqlite::Connection& db) {
    int64_t version = QueryInt(db, "PRAGMA user_version");
    if (version == 0 && QueryInt(db, "SELECT count(*) FROM sqlite_schema") == 0)
        return true;
    if (version > kSchemaVersion)
        throw FromNewerBuild("schema version " + std::to_string(version) + ", this build reads " +
                             std::to_string(kSchemaVersion));
    if (version != kSchemaVersion)
        throw Damaged("schema version " + std::to_string(version));
    if (QueryText(db, "SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'") !=
        kCreateTable)
        throw Damaged("unexpected table layout");
    return false;
}

void CreateSchema(sqlite::Connection& db) {
    std::string create = std::string("BEGIN; ") + kCreateTable +
                         "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT";
    db.Exec(create.c_str());
}

// Writes between Saves are batched in one open transaction that Save commits with
// synchronous=FULL, which syncs the WAL before COMMIT returns. Measured on desktop ext4 (-O2,
// bench/prefs_bench.cpp): a SetFloat in the batch about 1.4 us, a Save after 1 to 100 changes
// 0.13 to 0.19 ms. Autocommit with synchronous=NORMAL cost about 20 us per SetFloat and wrote a
// WAL frame for each write, and camera poses are written every frame. A crash or kill drops only
// the open batch: its frames are never committed, so the file holds the state of the last Save.
std::unique_ptr<sqlite::Connection> Connect(const fs::path& file) {
    auto db = std::make_unique<sqlite::Connection>(file);
    // One game process owns the store. Exclusive locking also keeps the WAL index in process
    // memory, so no -shm file is made; it must be set before WAL mode is entered.
    db->Exec("PRAGMA locking_mode = EXCLUSIVE");
    // Checked before WAL mode is entered, which rewrites the header of a file that is not ours.
    CheckIntegrity(*db);
    bool is_new = IsNewFile(*db);
    db->Exec("PRAGMA journal_mode = WAL");
    db->Exec("PRAGMA synchronous = FULL");
    if (is_new)
        CreateSchema(*db);
    return db;
}

PreferenceValue Decode(int64_t kind, int64_t number, std::string_view text) {
    if (kind == kIntKind)
        return static_cast<int32_t>(number);
    if (kind == kFloatKind)
        return std::bit_cast<float>(static_cast<int32_t>(number));
    return std::string(text);
}

void LogInMemoryOnly(const fs::path& file, std::string_view why) {
    log::Error("Preferences store " + file.string() + " " + std::string(why) +
               "; preferences are kept in memory only");
}

// SQLite reports a store in a read-only folder as "disk I/O error" (it cannot make the journal);
// the folder itself says what is wrong.
bool FolderIsWritable(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    return access(folder.c_str(), W_OK) == 0;
}

bool IsEmptyFile(const fs::path& file) {
    std::error_code error;
    return fs::is_regular_file(file, error) && fs::file_size(file, error) == 0 && !error;
}

}  // namespace

std::unique_ptr<StoreFile> StoreFile::Open(const fs::path& file, PreferenceCache& rows,
                                           StoreStatus& status) {
    rows.clear();
    status = StoreStatus::InMemoryOnly;
    std::error_code error;
    if (!file.parent_path().empty())
        fs::create_directories(file.parent_path(), error);
    if (error) {
        LogInMemoryOnly(file, "cannot be made (folder: " + error.message() + ")");
        return nullptr;
    }
    if (!FolderIsWritable(file)) {
        LogInMemoryOnly(file, "cannot be written: its folder is read-only");
        return nullptr;
    }
    // SQLite takes a 0-byte file for a new store; the player should know the old game is gone.
    if (IsEmptyFile(file))
        log::Warning("Preferences store " + file.string() +
                     " is an empty file (0 bytes): no saved game in it; starting a new game");
    try {
        std::unique_ptr<StoreFile> store = Load(file, rows);
        status = StoreStatus::OnFile;
        return store;
    } catch (const FromNewerBuild& newer) {
        status = StoreStatus::FromNewerBuild;
        LogInMemoryOnly(file, std::string("was written by a newer build of the game (") +
                                  newer.what() + "); it is left untouched");
        return nullptr;
    } catch (const Damaged& damage) {
        return Replaced(file, damage.what(), rows, status);
    } catch (const sqlite::Error& failure) {
        if (IsDamage(failure.Code()))
            return Replaced(file, failure.what(), rows, status);
        if (failure.Code() == SQLITE_BUSY) {
            status = StoreStatus::HeldByAnotherGame;
            LogInMemoryOnly(file, std::string("is in use by another running game (") +
                                      failure.what() + "); it is left untouched");
            return nullptr;
        }
        LogInMemoryOnly(file, std::string("cannot be opened (") + failure.what() + ")");
        return nullptr;
    }
}

std::unique_ptr<StoreFile> StoreFile::Replaced(const fs::path& file, std::string_view damage,
                                               PreferenceCache& rows, StoreStatus& status) {
    std::unique_ptr<StoreFile> store = Replace(file, damage, rows);
    if (store)
        status = StoreStatus::OnFile;
    return store;
}

std::unique_ptr<StoreFile> StoreFile::Load(const fs::path& file, PreferenceCache& rows) {
    std::unique_ptr<StoreFile> store(new StoreFile(Connect(file)));
    PreferenceCache loaded;
    store->ReadAll(loaded);
    rows = std::move(loaded);
    return store;
}

std::unique_ptr<StoreFile> StoreFile::Replace(const fs::path& file, std::string_view damage,
                                              PreferenceCache& rows) {
    const std::string what = "is damaged (" + std::string(damage) + ")";
    fs::path aside;
    try {
        aside = MoveAside(file);
    } catch (const fs::filesystem_error& failure) {
        LogInMemoryOnly(file, what + " and cannot be moved aside (" + failure.what() + ")");
        return nullptr;
    }
    try {
        std::unique_ptr<StoreFile> store = Load(file, rows);
        log::Error("Preferences store " + file.string() + " " + what + "; moved it to " +
                   aside.string() + " and started an empty store");
        return store;
    } catch (const std::exception& failure) {
        LogInMemoryOnly(file, what + ", was moved to " + aside.string() +
                                  " and no new store can be made (" + failure.what() + ")");
        return nullptr;
    }
}

StoreFile::StoreFile(std::unique_ptr<sqlite::Connection> db)
    : db_(std::move(db)),
      upsert_(db_->Handle(),
              "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
              "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"),
      erase_(db_->Handle(), "DELETE FROM prefs WHERE key = ?1"),
      erase_all_(db_->Handle(), "DELETE FROM prefs") {}

StoreFile::~StoreFile() = default;

void StoreFile::ReadAll(PreferenceCache& rows) {
    sqlite::Statement all(db_->Handle(), "SELECT key, kind, value FROM prefs");
    while (all.Step())
        rows.emplace(all.ColumnText(0),
                     Decode(all.ColumnInt(1), all.ColumnInt(2), all.ColumnText(2)));
}

void StoreFile::BeginBatch() {
    if (!db_->InTransaction())
        db_->Exec("BEGIN");
}

void StoreFile::Write(std::string_view key, const PreferenceValue& value) {
    BeginBatch();
    upsert_.Bind(1, key).Bind(2, static_cast<int64_t>(value.index()));
    if (const auto* number = std::get_if<int32_t>(&value))
        upsert_.Bind(3, int64_t{*number});
    else if (const auto* real = std::get_if<float>(&value))
        upsert_.Bind(3, int64_t{std::bit_cast<int32_t>(*real)});
    else
        upsert_.Bind(3, std::string_view(std::get<std::string>(value)));
    upsert_.Run();
}

void StoreFile::Erase(std::string_view key) {
    BeginBatch();
    erase_.Bind(1, key).Run();
}

void StoreFile::EraseAll() {
    BeginBatch();
    erase_all_.Run();
}

bool StoreFile::Commit() {
    if (!db_->InTransaction())
        return false;
    db_->Exec("COMMIT");
    return true;
}

void StoreFile::Rewrite(const PreferenceCache& rows) {
    if (db_->InTransaction())
        db_->Exec("ROLLBACK");
    EraseAll();
    for (const auto& [key, value] : rows)
        Write(key, value);
}

}  // namespace engine
