/*
 * Applies each change to the in-memory cache first and then mirrors it into the open file's batch,
 * which Flush commits. SQLite errors stop here: ReportFailure marks the file as behind, Mirror
 * then skips it, and the next Flush rewrites it whole from the cache.
 */
#include "engine/prefs/preferences_store.h"

#include "engine/core/log.h"
#include "engine/prefs/store_file.h"

namespace engine {

PreferencesStore::PreferencesStore() = default;
// Defined here because destroying file_ needs the full StoreFile type, which the header only
// declares.
PreferencesStore::~PreferencesStore() = default;

StoreStatus PreferencesStore::Open(const std::filesystem::path& file) {
    // Must come first: it flushes the old file from the cache, which StoreFile::Open then clears.
    Close();
    file_ = StoreFile::Open(file, cache_, status_);
    return status_;
}

void PreferencesStore::OpenInMemory() {
    Close();
    cache_.clear();
}

void PreferencesStore::Close() {
    Flush();
    file_.reset();
    status_ = StoreStatus::InMemoryOnly;
    needs_rewrite_ = false;
    failing_ = false;
}

const PreferenceValue* PreferencesStore::Find(std::string_view key) const {
    auto found = cache_.find(key);
    return found == cache_.end() ? nullptr : &found->second;
}

void PreferencesStore::Set(std::string_view key, PreferenceValue value) {
    auto found = cache_.find(key);
    if (found == cache_.end()) {
        found = cache_.emplace(key, std::move(value)).first;
    } else {
        // Poses and gauges rewrite the same value every frame; those writes cost nothing.
        if (SameValue(found->second, value))
            return;
        found->second = std::move(value);
    }
    // Uses the stored value, since the parameter has been moved from.
    Mirror([&](StoreFile& file) { file.Write(key, found->second); });
}

void PreferencesStore::Delete(std::string_view key) {
    auto found = cache_.find(key);
    if (found == cache_.end())
        return;
    cache_.erase(found);
    Mirror([&](StoreFile& file) { file.Erase(key); });
}

void PreferencesStore::DeleteAll() {
    cache_.clear();
    Mirror([](StoreFile& file) { file.EraseAll(); });
}

void PreferencesStore::Save() {
    if (action_depth_ == 0)
        Flush();
}

void PreferencesStore::BeginAction() {
    ++action_depth_;
}

void PreferencesStore::EndAction() {
    // With two nested actions the depth goes 2, 1, 0 and only the last step flushes. An unmatched
    // call at 0 does nothing.
    if (action_depth_ > 0 && --action_depth_ == 0)
        Flush();
}

void PreferencesStore::Flush() {
    if (!file_)
        return;
    try {
        if (needs_rewrite_)
            file_->Rewrite(cache_);
        // Commit returns false when no batch is open, so a Save with nothing new is not counted.
        if (file_->Commit())
            ++commits_;
        // Reached only if nothing above threw, so a failed rewrite is tried again at the next
        // Flush.
        needs_rewrite_ = false;
        failing_ = false;
    } catch (const sqlite::Error& failure) {
        ReportFailure(failure);
    }
}

template <typename Change>
void PreferencesStore::Mirror(Change change) {
    // While a rewrite is due, single changes can be skipped because the rewrite takes everything
    // from the cache.
    if (!file_ || needs_rewrite_)
        return;
    try {
        change(*file_);
    } catch (const sqlite::Error& failure) {
        ReportFailure(failure);
    }
}

void PreferencesStore::ReportFailure(const sqlite::Error& failure) {
    needs_rewrite_ = true;
    if (failing_)
        return;
    failing_ = true;
    log::Error(std::string("Preferences store cannot write (") + failure.what() +
               "); values are kept in memory and written again at the next Save");
}

}  // namespace engine
