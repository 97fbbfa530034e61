#pragma once
// The SQLite file behind the preferences store: one table of (key, kind, value) rows, WAL journal.
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/prefs/preference_value.h"
#include "engine/prefs/sqlite.h"
#include "engine/prefs/store_status.h"

namespace engine {

class StoreFile {
  public:
    // Opens the file, creating it and its folder if needed, and fills `rows` with what it holds.
    // A damaged file is moved aside and an empty store is made in its place. When no file can be
    // used, writes one error line, leaves `rows` empty and returns null; `status` says why.
    static std::unique_ptr<StoreFile> Open(const std::filesystem::path& file, PreferenceCache& rows,
                                           StoreStatus& status);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // Writes join the open batch, which the first of them starts; Commit makes it durable and
    // says whether there was a batch. Destroying the file without Commit drops the batch, as a
    // crash would.
    void Write(std::string_view key, const PreferenceValue& value);
    void Erase(std::string_view key);
    void EraseAll();
    bool Commit();
    // Drops the open batch and starts one that replaces the whole content by `rows`.
    void Rewrite(const PreferenceCache& rows);

  private:
    explicit StoreFile(std::unique_ptr<sqlite::Connection> db);
    static std::unique_ptr<StoreFile> Load(const std::filesystem::path& file,
                                           PreferenceCache& rows);
    static std::unique_ptr<StoreFile> Replace(const std::filesystem::path& file,
                                              std::string_view damage, PreferenceCache& rows);
    static std::unique_ptr<StoreFile> Replaced(const std::filesystem::path& file,
                                               std::string_view damage, PreferenceCache& rows,
                                               StoreStatus& status);
    void ReadAll(PreferenceCache& rows);
    void BeginBatch();

    std::unique_ptr<sqlite::Connection> db_;
    sqlite::Statement upsert_;
    sqlite::Statement erase_;
    sqlite::Statement erase_all_;
};

}  // namespace engine
