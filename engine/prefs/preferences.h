#pragma once
// The persistent key-value store of the saved game: integers, 32-bit floats and strings.
// A missing key reads as 0, 0.0f or "". Backed by SQLite in WAL mode in the data folder.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/store_status.h"

namespace engine {

class PreferencesStore;

namespace prefs {

// Opens (or creates) the store file and its folder; the store then holds exactly what the file
// holds (an open file is saved and closed first). A damaged file is moved aside with one error
// line and an empty store is started. Until Open is called the store lives in memory only. A file
// that another running game holds, or that a newer build wrote, is left untouched: the store then
// lives in memory only and the status says why.
StoreStatus Open(const std::filesystem::path& file);
StoreStatus Status();
// Flushes and closes; the values stay readable and later calls work on an in-memory store.
void Close();
// An empty in-memory store, for tests (an open file is saved and closed first).
void OpenInMemory();

void SetInt(std::string_view key, int32_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
int32_t GetInt(std::string_view key, int32_t fallback = 0);
float GetFloat(std::string_view key, float fallback = 0.0f);
std::string GetString(std::string_view key, std::string_view fallback = "");
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
// Makes every write so far durable on disk. Writes since the last Save are lost if the process
// dies or exits without Save or Close, but the file is never left damaged. Inside an Action the
// flush waits for the outermost action to end.
void Save();
// How many durable commits of written values reached the file since the process started.
int64_t CommitCount();

// One player action (an arrival, a departure, a purchase, ...): every key it writes becomes durable
// in a single flush when the outermost open Action ends, so a kill at any moment finds the state
// before the action or after it, never half of it. Saves asked for meanwhile (the wallet flushes
// each change) join that one flush. Actions nest; Close still saves at once.
class Action {
  public:
    Action();
    ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
};

}  // namespace prefs
}  // namespace engine
