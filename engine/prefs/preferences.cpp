/*
 * Forwards the free functions to one process-wide PreferencesStore. Setters wrap their argument in
 * the store's variant type, and the typed getters go through the Find template, which turns both a
 * missing key and a wrong type into null so that the fallback is returned.
 */
#include "engine/prefs/preferences.h"

#include "engine/prefs/preferences_store.h"

namespace engine::prefs {
namespace {

// Built on first use, so code that runs during static initialization can already call these
// functions.
PreferencesStore& Store() {
    static PreferencesStore store;
    return store;
}

// A key holding another type reads as missing.
template <typename T>
const T* Find(std::string_view key) {
    const PreferenceValue* value = Store().Find(key);
    return value == nullptr ? nullptr : std::get_if<T>(value);
}

}  // namespace

StoreStatus Open(const std::filesystem::path& file) {
    return Store().Open(file);
}
StoreStatus Status() {
    return Store().Status();
}
void Close() {
    Store().Close();
}
void OpenInMemory() {
    Store().OpenInMemory();
}

void SetInt(std::string_view key, int32_t value) {
    Store().Set(key, value);
}
void SetFloat(std::string_view key, float value) {
    Store().Set(key, value);
}
void SetString(std::string_view key, std::string_view value) {
    // The store keeps its own copy, so the caller's text may go away after the call.
    Store().Set(key, std::string(value));
}

int32_t GetInt(std::string_view key, int32_t fallback) {
    const int32_t* value = Find<int32_t>(key);
    return value == nullptr ? fallback : *value;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value == nullptr ? fallback : *value;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value == nullptr ? std::string(fallback) : *value;
}

bool HasKey(std::string_view key) {
    // Ignores the type: for a key that holds a float this is true, although GetInt returns its
    // fallback.
    return Store().Find(key) != nullptr;
}
void DeleteKey(std::string_view key) {
    Store().Delete(key);
}
void DeleteAll() {
    Store().DeleteAll();
}
void Save() {
    Store().Save();
}
int64_t CommitCount() {
    return Store().CommitCount();
}

// Pairs with the destructor, so leaving the scope early, even by an exception, still closes the
// action.
Action::Action() {
    Store().BeginAction();
}
Action::~Action() {
    Store().EndAction();
}

}  // namespace engine::prefs
