/*
 * Looks at a saved game from outside the game process. ReadSavedState first has SQLite check the
 * file directly, then opens it through the game's own preferences to read the values as the game
 * would. The preferences are shared by the whole process, so they are switched back to an empty
 * in-memory store at the end. SetSchemaVersion changes only the version number in the file.
 */
#include "tools/kill_test/saved_state.h"

#include <sqlite3.h>

#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "game/economy/convoy_manager.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/pref_keys.h"

namespace railmoor::kill_test {
namespace {

namespace fs = std::filesystem;

fs::path StoreFile(const fs::path& dataDir) {
    return dataDir / "prefs.sqlite";
}

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    // Without the create flag a missing file is an error, not a new empty store. Write access lets
    // SQLite recover a journal left by a killed process.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        // A sound store yields the single row "ok"; otherwise the first problem found becomes the
        // verdict.
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW)
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        else
            verdict = sqlite3_errmsg(db);
        // The statement has to be finalized before the connection can close; both calls accept
        // null.
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return verdict;
}

}  // namespace

SavedState ReadSavedState(const fs::path& dataDir) {
    SavedState state;
    const fs::path file = StoreFile(dataDir);
    if (!fs::exists(file)) {
        state.integrity = "missing";
        return state;
    }
    state.integrity = IntegrityCheck(file);
    // The capture must start before the store opens, and the count is taken before any value is
    // read, so it covers the opening alone.
    engine::LogCapture log;
    engine::prefs::Open(file);
    state.openErrors = log.ErrorCount();
    using engine::prefs::GetFloat;
    state.hasGame = engine::prefs::HasKey(keys::kLastStation);
    state.station = engine::prefs::GetString(keys::kLastStation);
    state.fuel = GetFloat(keys::WalletKey(ToString(NuvInAppsCurrencyName::FUEL)));
    state.cash = GetFloat(keys::WalletKey(ToString(NuvInAppsCurrencyName::CASH)));
    state.hasConvoys = engine::prefs::HasKey(keys::kConvoyManager);
    if (state.hasConvoys)
        state.convoysReadable =
            ConvoyManager::FromJson(engine::prefs::GetString(keys::kConvoyManager)).has_value();
    engine::prefs::Close();
    engine::prefs::OpenInMemory();
    return state;
}

bool SetSchemaVersion(const fs::path& dataDir, int version) {
    sqlite3* db = nullptr;
    bool done = sqlite3_open_v2(StoreFile(dataDir).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
                SQLITE_OK;
    const std::string sql = "PRAGMA user_version = " + std::to_string(version);
    done = done && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // A connection whose opening failed must be closed as well, so this runs on every path.
    sqlite3_close(db);
    return done;
}

}  // namespace railmoor::kill_test
