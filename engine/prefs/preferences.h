#pragma once
// The persistent key-value store of the saved game: integers, 32-bit floats and strings.
// A missing key reads as 0, 0.0f or "". Backed by SQLite in WAL mode in the data folder.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PreferencesStore;

namespace prefs {

// Opens (or creates) the store file and its folder; the store then holds exactly what the file
// holds (an open file is saved and closed first). A damaged file is moved aside with one error
// line and an empty store is started. Until Open is called the store lives in memory only.
void Open(const std::filesystem::path& file);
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
// dies or exits without Save or Close, but the file is never left damaged.
void Save();

}  // namespace prefs
}  // namespace engine
