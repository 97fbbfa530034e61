/*
 * Wraps SQLite's C handles in objects that free them on destruction and turns result codes into
 * exceptions. A Statement borrows the connection's raw handle, prepares once and is then bound and
 * stepped repeatedly, each finished run leaving it reset for the next.
 */
#include "engine/prefs/sqlite.h"

#include <sqlite3.h>

namespace engine::sqlite {
namespace {

[[noreturn]] void Fail(sqlite3* db, int code) {
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes 5, SQLITE_BUSY, so
    // callers can compare with the plain constants.
    throw Error(code & 0xff, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

void Check(sqlite3* db, int code) {
    if (code != SQLITE_OK)
        Fail(db, code);
}

}  // namespace

Error::Error(int code, const std::string& message) : std::runtime_error(message), code_(code) {}

Statement::Statement(sqlite3* db, std::string_view sql) : db_(db) {
    Check(db_, sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                  SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr));
}

Statement::~Statement() {
    sqlite3_finalize(stmt_);
}

Statement& Statement::Bind(int index, std::string_view text) {
    // A null pointer would bind SQL NULL, so an empty text must still point somewhere.
    const char* data = text.empty() ? "" : text.data();
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive this call.
    Check(db_, sqlite3_bind_text64(stmt_, index, data, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

Statement& Statement::Bind(int index, int64_t value) {
    Check(db_, sqlite3_bind_int64(stmt_, index, value));
    return *this;
}

bool Statement::Step() {
    int code = sqlite3_step(stmt_);
    if (code == SQLITE_ROW)
        return true;
    // Reset comes before the throw too, so a failed statement can be bound and run again.
    sqlite3_reset(stmt_);
    if (code != SQLITE_DONE)
        Fail(db_, code);
    return false;
}

void Statement::Run() {
    while (Step()) {
    }
}

int64_t Statement::ColumnInt(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

std::string_view Statement::ColumnText(int column) const {
    // Fetched before the byte count, because this call may convert the value and change its
    // length. The returned view is valid only until the next Step.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    if (text == nullptr)
        return {};
    return {text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column))};
}

Connection::Connection(const std::filesystem::path& file) {
    int code =
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        // The destructor does not run when a constructor throws, and SQLite can hand out a handle
        // even on failure, so it is closed here, after its message is copied.
        sqlite3_close_v2(db_);
        throw Error(code & 0xff, message);
    }
}

Connection::~Connection() {
    sqlite3_close_v2(db_);
}

void Connection::Exec(const char* sql) {
    Check(db_, sqlite3_exec(db_, sql, nullptr, nullptr, nullptr));
}

bool Connection::InTransaction() const {
    // SQLite turns autocommit off from BEGIN until COMMIT or ROLLBACK, including a rollback it
    // makes itself after some errors.
    return sqlite3_get_autocommit(db_) == 0;
}

}  // namespace engine::sqlite
