#pragma once
// Free play set up for the benchmarks: a saved game with the Vortan and twenty wagons, and the
// test of the first frame a player could press DEPART.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "game/economy/convoy_manager.h"
#include "game/menus/deppart_button.h"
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

// The departure button takes a press: the scene has started and faded in.
inline bool Interactive() {
    auto* departure = engine::FindObjectOfType<railmoor::DeppartButton>();
    if (!departure)
        return false;
    engine::Vector2 centre =
        engine::RectTransform::Of(departure->gameObject()).ScreenBounds().center();
    for (engine::GameObject* hit = engine::EventSystem::RaycastTop(centre); hit;
         hit = hit->transform().parent() ? &hit->transform().parent()->gameObject() : nullptr)
        if (hit == &departure->gameObject())
            return true;
    return false;
}

}  // namespace bench_support
