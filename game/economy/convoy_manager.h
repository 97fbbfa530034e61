#pragma once
// The player's convoys: all ten locomotives with the wagons in their slots, the one in use, and
// the park of wagons owned but not coupled. Stored as one compact JSON object.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/train.h"
#include "game/data/wagon.h"
#include "game/data/wagon_price_table.h"

namespace railmoor {

struct ConvoyManager {
    static constexpr int32_t kFirstSelectedTrain = static_cast<int32_t>(Train::TrainModels::LS08);

    // Models 0 to 9 in order.
    std::vector<Train> purchasedTrains;
    int32_t SelectedTrainIndex = kFirstSelectedTrain;
    // Part of the stored record; the game never sets or reads it.
    bool _isNorthboundDirection = false;
    // Per WagonModels value: wagons owned and not in any slot.
    std::array<int32_t, EnumCount<Wagon::WagonModels>()> wagonParking{};

    // Ten catalogue trains with empty slots, LS08 selected, an empty park.
    ConvoyManager();

    Train& SelectedTrain() { return purchasedTrains[static_cast<std::size_t>(SelectedTrainIndex)]; }
    const Train& SelectedTrain() const {
        return purchasedTrains[static_cast<std::size_t>(SelectedTrainIndex)];
    }
    int32_t MaxSlots() const { return SelectedTrain().maxSlots; }
    void SetMaxSlots(int32_t slots) { SelectedTrain().maxSlots = slots; }

    // Slots over all ten trains whose wagon has this model.
    int32_t HowManyWagonOnTrains(Wagon::WagonModels model) const;
    // Wagons of a model the player owns: parked plus coupled.
    int32_t WagonsOwned(Wagon::WagonModels model) const;
    // Price of the next wagon of a model, or nothing for Empty, an unknown model, or when the
    // player already owns the most allowed.
    std::optional<int32_t> NextWagonPrice(Wagon::WagonModels model,
                                          const WagonPriceTable& prices) const;

    // The stored form: compact, members in field order, enumerations as integers.
    std::string ToJson() const;
    // Reads a stored form. Missing members take the fresh manager's values. Text that does not
    // parse or holds a wrong or out-of-range value gives nothing and one error line naming it.
    static std::optional<ConvoyManager> FromJson(std::string_view text);

    bool operator==(const ConvoyManager&) const = default;
};

}  // namespace railmoor
