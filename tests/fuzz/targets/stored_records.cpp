// Records the game stores or ships as text: the convoy status, the balancing table and the
// economy's keys in the preferences store.
#include <charconv>
#include <sstream>
#include <string>

#include "engine/prefs/preferences.h"
#include "game/economy/balancing_tables.h"
#include "game/economy/convoy_manager.h"
#include "game/economy/mini_map_train_manager.h"
#include "tests/fuzz/fuzz_targets.h"
#include "toolkit/pref_keys.h"

namespace railmoor::fuzz {

bool ConvoyStatus(std::string_view bytes) {
    PrepareFuzzing();
    std::optional<ConvoyManager> read = ConvoyManager::FromJson(bytes);
    if (!read)
        return false;
    Require(
        read->purchasedTrains.size() == static_cast<std::size_t>(EnumCount<Train::TrainModels>()),
        "a read convoy status holds every train");
    Require(read->SelectedTrainIndex >= 0 &&
                read->SelectedTrainIndex < static_cast<int32_t>(read->purchasedTrains.size()),
            "the selected train is one of them");
    std::optional<ConvoyManager> again = ConvoyManager::FromJson(read->ToJson());
    Require(again && *again == *read, "a read convoy status writes back the same");
    return true;
}

bool BalancingTable(std::string_view bytes) {
    PrepareFuzzing();
    std::string error;
    std::optional<BalancingTables> tables = ParseBalancingTables(bytes, error);
    Require(tables || !error.empty(), "a refused table says why");
    return tables.has_value();
}

namespace {

// Sets one stored value the economy reads, from a line "count N", "id CITY N", "level CITY N",
// "stock SLOT CITY X", "stocktext SLOT CITY TEXT", "time CITYNAME CARGONAME TEXT" or "first TEXT"
// (CITY is the position in the owned list), under the key the game uses.
void StoreLine(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::string field, text;
    int32_t a = 0, b = 0;
    in >> field;
    if (field == "count" && in >> a) {
        engine::prefs::SetInt(keys::kCityCount, a);
    } else if (field == "id" && in >> a >> b) {
        engine::prefs::SetInt(keys::CityIdKey(a), b);
    } else if (field == "level" && in >> a >> b) {
        engine::prefs::SetInt(keys::CityLevelKey(a), b);
    } else if (field == "stock" && in >> a >> b) {
        std::string number;
        in >> number;
        float value = 0;
        std::from_chars(number.data(), number.data() + number.size(), value);
        engine::prefs::SetFloat(keys::CityStockKey(a, b), value);
    } else if (field == "stocktext" && in >> a >> b) {
        std::getline(in >> std::ws, text);
        engine::prefs::SetString(keys::CityStockKey(a, b), text);
    } else if (field == "time") {
        std::string city, cargo;
        in >> city >> cargo;
        std::getline(in >> std::ws, text);
        engine::prefs::SetString(keys::ProductionTimeKey(city, cargo), text);
    } else if (field == "first") {
        std::getline(in >> std::ws, text);
        engine::prefs::SetString(keys::kEconomyFirstRun, text);
    }
}

}  // namespace

// The economy rebuilt from a store that holds what the lines say.
bool EconomyState(std::string_view bytes) {
    PrepareFuzzing();
    engine::prefs::OpenInMemory();
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        StoreLine(bytes.substr(0, end));
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
    }
    MiniMapTrainManager economy;
    Require(economy.cities.size() <= 12, "at most twelve owned cities");
    for (const City& city : economy.cities)
        Require(city.Level >= 0 && city.Level <= 10, "an owned city's level is 0 to 10");
    economy.SaveState();
    engine::prefs::OpenInMemory();
    return economy.IsRunning() && !economy.cities.empty();
}

}  // namespace railmoor::fuzz
