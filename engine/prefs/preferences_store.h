#pragma once
// The store behind engine::prefs. Every read is served from memory; when a store file is open,
// writes also go to it in a batch that Save makes durable.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/prefs/preference_value.h"
#include "engine/prefs/store_status.h"

namespace engine {

namespace sqlite {
class Error;
}
class StoreFile;

class PreferencesStore {
  public:
    PreferencesStore();
    // Closes the file without saving: unsaved writes are dropped, as a crash would drop them.
    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // Saves and closes any open file, then holds exactly what the new file holds.
    StoreStatus Open(const std::filesystem::path& file);
    StoreStatus Status() const { return status_; }
    // Saves and closes any open file and starts empty, in memory only.
    void OpenInMemory();
    // Saves and closes the file; the values stay readable and later writes stay in memory.
    void Close();

    const PreferenceValue* Find(std::string_view key) const;
    void Set(std::string_view key, PreferenceValue value);
    void Delete(std::string_view key);
    void DeleteAll();
    // Inside an action this only asks for the flush that ends the outermost action.
    void Save();
    int64_t CommitCount() const { return commits_; }
    void BeginAction();
    // Ending the outermost action flushes every write made since the last Save.
    void EndAction();

  private:
    void Flush();
    template <typename Change>
    void Mirror(Change change);
    void ReportFailure(const sqlite::Error& failure);

    PreferenceCache cache_;
    std::unique_ptr<StoreFile> file_;
    // The file missed some writes (a failed statement may roll the batch back); the next Save
    // rewrites it from memory, which always holds the truth.
    bool needs_rewrite_ = false;
    // A failure has been logged; quiet until a Save succeeds, so a full disk is not one line a
    // frame.
    bool failing_ = false;
    StoreStatus status_ = StoreStatus::InMemoryOnly;
    int action_depth_ = 0;
    int64_t commits_ = 0;
};

}  // namespace engine
