/*
 * Counts and prices the player's wagons and turns the whole convoy record into JSON and back.
 * Ownership is worked out on demand, as parked wagons plus a scan of the trains' slots, and that
 * sum picks the price row of the next wagon. Loading fills a freshly built manager in order:
 * trains, selected index, direction flag, park. The first step that fails stops the chain and
 * leaves its reason in a shared error string, and the partly filled manager is discarded.
 */
#include "game/economy/convoy_manager.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "game/data/catalogue_json.h"

namespace railmoor {
namespace {

using engine::Json;
namespace json = engine::json;

constexpr auto kTrainCount = static_cast<std::size_t>(EnumCount<Train::TrainModels>());

// Fills `trains` in place, so it must already hold kTrainCount elements, as the constructor leaves
// it. The position is the model: an entry at index 3 that names model 5 is refused.
bool ReadTrains(const Json& root, std::vector<Train>& trains, std::string& error) {
    auto read_train = [&trains](const Json& element, std::size_t index, std::string& train_error) {
        auto expected = static_cast<Train::TrainModels>(index);
        // Preset, so an entry whose model ReadEnum leaves untouched passes the check below.
        auto model = expected;
        if (!json::ReadEnum(element, "model", model, EnumFirst<Train::TrainModels>(),
                            EnumLast<Train::TrainModels>(), train_error))
            return false;
        if (model != expected) {
            train_error = "model: " + ToString(model) + " where " + ToString(expected) +
                          " belongs (models 0..9 in order)";
            return false;
        }
        return ReadTrain(element, trains[index], train_error);
    };
    return json::ReadArray(root, "purchasedTrains", kTrainCount, error, read_train);
}

bool ReadParking(const Json& root, decltype(ConvoyManager::wagonParking)& parking,
                 std::string& error) {
    auto read_count = [&parking](const Json& element, std::size_t index, std::string& count_error) {
        int32_t count = 0;
        if (!json::Get(element, count, count_error))
            return false;
        if (count < 0 || count > kMaxWagonsPerModel) {
            count_error =
                std::to_string(count) + " is outside 0.." + std::to_string(kMaxWagonsPerModel);
            return false;
        }
        parking[index] = count;
        return true;
    };
    return json::ReadArray(root, "wagonParking", parking.size(), error, read_count);
}

}  // namespace

ConvoyManager::ConvoyManager() {
    purchasedTrains.reserve(kTrainCount);
    // Keeps each train at the index equal to its model value, which SelectedTrainIndex relies on.
    for (std::size_t i = 0; i < kTrainCount; ++i)
        purchasedTrains.emplace_back(static_cast<Train::TrainModels>(i));
}

int32_t ConvoyManager::HowManyWagonOnTrains(Wagon::WagonModels model) const {
    int32_t count = 0;
    for (const Train& train : purchasedTrains)
        count += static_cast<int32_t>(
            std::count_if(train.WagonAttachedList.begin(), train.WagonAttachedList.end(),
                          [model](const Wagon& wagon) { return wagon.model == model; }));
    return count;
}

int32_t ConvoyManager::WagonsOwned(Wagon::WagonModels model) const {
    // Guards the array access below against a value outside the enumeration.
    if (!IsDefined(model))
        return 0;
    return wagonParking[static_cast<std::size_t>(model)] + HowManyWagonOnTrains(model);
}

std::optional<int32_t> ConvoyManager::NextWagonPrice(Wagon::WagonModels model,
                                                     const WagonPriceTable& prices) const {
    if (model == Wagon::WagonModels::Empty || !IsDefined(model))
        return std::nullopt;
    int32_t owned = WagonsOwned(model);
    if (owned >= kWagonPriceRows)
        return std::nullopt;
    // The row is the number already owned, so the first wagon is priced from row 0. Empty has no
    // column, hence the shift by one: with 2 owned, model value 3 reads row 2, column 2.
    return prices[static_cast<std::size_t>(owned)][static_cast<std::size_t>(model) - 1];
}

std::string ConvoyManager::ToJson() const {
    Json trains = Json::array();
    // Qualified because the member ToJson hides the free function of that name.
    for (const Train& train : purchasedTrains)
        trains.push_back(railmoor::ToJson(train));
    Json out = Json::object();
    out["purchasedTrains"] = std::move(trains);
    out["SelectedTrainIndex"] = SelectedTrainIndex;
    out["_isNorthboundDirection"] = _isNorthboundDirection;
    out["wagonParking"] = wagonParking;
    return json::Dump(out);
}

std::optional<ConvoyManager> ConvoyManager::FromJson(std::string_view text) {
    std::string error;
    ConvoyManager manager;
    auto root = json::Parse(text, error);
    // The chain tests `root` before anything dereferences it. Bounding the selected index here
    // keeps SelectedTrain() inside the vector, as it does no check of its own.
    bool read =
        root && ReadTrains(*root, manager.purchasedTrains, error) &&
        json::ReadInRange(*root, "SelectedTrainIndex", manager.SelectedTrainIndex, 0,
                          static_cast<int32_t>(kTrainCount) - 1, error) &&
        json::Read(*root, "_isNorthboundDirection", manager._isNorthboundDirection, error) &&
        ReadParking(*root, manager.wagonParking, error);
    if (!read) {
        engine::log::Error("Stored convoy status not used: " + error);
        return std::nullopt;
    }
    return manager;
}

}  // namespace railmoor
