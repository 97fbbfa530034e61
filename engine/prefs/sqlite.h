#pragma once
// Owners of a SQLite connection and its prepared statements. A failed call throws sqlite::Error,
// which the preferences store turns into log lines: nothing here reaches the player.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::sqlite {

class Error : public std::runtime_error {
  public:
    Error(int code, const std::string& message);
    // The primary result code (SQLITE_CORRUPT, SQLITE_BUSY, ...), without extended bits.
    int Code() const { return code_; }

  private:
    int code_;
};

class Statement {
  public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters are numbered from 1, as in "?1".
    Statement& Bind(int index, std::string_view text);
    Statement& Bind(int index, int64_t value);
    // Advances to the next row; false once the statement is done (it is then reset).
    bool Step();
    // Runs the statement to its end and resets it for the next use.
    void Run();

    int64_t ColumnInt(int column) const;
    std::string_view ColumnText(int column) const;

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

class Connection {
  public:
    // Opens the file read-write, creating it if missing.
    explicit Connection(const std::filesystem::path& file);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Runs SQL without parameters (pragmas, BEGIN, COMMIT); result rows are ignored.
    void Exec(const char* sql);
    bool InTransaction() const;
    sqlite3* Handle() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace engine::sqlite
