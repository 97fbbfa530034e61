#pragma once
// Keeps a damaged store file for a later look and frees its name for a new store.
#include <filesystem>

namespace engine {

// Renames the file to "<file>.damaged-<UTC time>" (with "-2", "-3", ... if that name is taken),
// together with its "-wal" and "-shm" companions, so that a leftover log is never replayed into
// the new store. Returns the new name; throws std::filesystem::filesystem_error on failure.
std::filesystem::path MoveAside(const std::filesystem::path& file);

}  // namespace engine
