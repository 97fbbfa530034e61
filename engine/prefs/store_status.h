#pragma once
// What prefs::Open found: a store file in use, or why the game runs on an in-memory store.
namespace engine {

enum class StoreStatus {
    // The store file holds the saved game; writes become durable at Save.
    OnFile,
    // Nothing is saved: Open was never called, the file or folder cannot be written, ...
    InMemoryOnly,
    // Another running game holds the file; it is left untouched.
    HeldByAnotherGame,
    // A newer build of the game wrote the file; this build leaves it untouched.
    FromNewerBuild,
};

}  // namespace engine
