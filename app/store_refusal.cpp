/*
 * Sorts a store's status into start or refuse, and on a refusal logs an error naming the folder
 * that holds the store file.
 */
#include "app/store_refusal.h"

#include "engine/core/data_dir.h"
#include "engine/core/log.h"

namespace railmoor::app {

bool RefusesStore(engine::StoreStatus status) {
    const std::string folder = engine::StoreFilePath().parent_path().string();
    switch (status) {
        case engine::StoreStatus::HeldByAnotherGame:
            engine::log::Error("Railmoor is already running on the data folder " + folder +
                               "; not starting a second game that could not be saved");
            return true;
        case engine::StoreStatus::FromNewerBuild:
            engine::log::Error("The saved game in " + folder +
                               " belongs to a newer Railmoor; update the game to play it "
                               "(this build leaves it untouched and does not start)");
            return true;
        case engine::StoreStatus::OnFile:
        case engine::StoreStatus::InMemoryOnly:
            return false;
    }
    // With no default case, a compiler can warn about an enumerator left out of the switch; a
    // value that matches no case ends up here and lets the game start.
    return false;
}

}  // namespace railmoor::app
