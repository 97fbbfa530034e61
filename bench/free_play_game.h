#pragma once
// Free play set up for the benchmarks: a saved game with the Vortan and twenty wagons. The
// benches run the game until railmoor::DepartureTakesPresses().
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/prefs/preferences.h"
#include "game/economy/convoy_manager.h"
#include "game/menus/departure_ready.h"
#include "toolkit/pref_keys.h"

namespace bench_support {

// A saved game whose selected train is the Vortan with all twenty slots coupled, each wagon
// carrying `load` of its cargo.
inline void TwentyWagonGame(float load = 0) {
    using railmoor::Wagon;
    engine::prefs::OpenInMemory();
    railmoor::ConvoyManager convoys;
    convoys.SelectedTrainIndex = static_cast<int32_t>(railmoor::Train::TrainModels::VORTAN);
    const Wagon::WagonModels mix[] = {Wagon::WagonModels::People_50, Wagon::WagonModels::Coal_Wagon,
                                      Wagon::WagonModels::Tank_Wagon,
                                      Wagon::WagonModels::Wood_Logs_Wagon,
                                      Wagon::WagonModels::Livestock_Wagon};
    std::vector<Wagon>& slots = convoys.SelectedTrain().WagonAttachedList;
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = Wagon(mix[i % 5], load);
    engine::prefs::SetString(railmoor::keys::kConvoyManager, convoys.ToJson());
    engine::prefs::SetString(railmoor::keys::kLastConvoy, "VORTAN");
}

}  // namespace bench_support
