/*
 * Loads the balancing tables, keeps the list of owned cities in step with the preferences store
 * and passes cash through to the wallet. The constructor fixes the order: tables first, then the
 * first-run cash, then the saved cities, then the two starting cities if the list is still empty.
 * Cities are stored by their position in the list, while each production stores its own update
 * time. Cash is not kept here, so reads and writes go to the wallet directly.
 */
#include "game/economy/mini_map_train_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "engine/resources/resources.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_tools.h"
#include "toolkit/pref_keys.h"

namespace railmoor {
namespace {

namespace prefs = engine::prefs;

constexpr int32_t kMoneyNoticeSeconds = 1;

// Null, with an error line, when no runtime is current or no billing object exists; both cash
// methods check for it.
NuvBilling* Wallet() {
    NuvBilling* wallet = engine::Runtime::HasCurrent() ? NuvTools::Billing() : nullptr;
    if (!wallet)
        engine::log::Error("MiniMapTrainManager: no wallet to hold cash");
    return wallet;
}

// An integer that is stored as one: a missing key or one of another type reads differently
// with two fallbacks.
std::optional<int32_t> StoredInt(const std::string& key) {
    int32_t value = prefs::GetInt(key, 0);
    // A missing key returns the fallbacks 0 and 1, which differ; a stored 7 returns 7 both times.
    if (value != prefs::GetInt(key, 1))
        return std::nullopt;
    return value;
}

// The stock stored for a production slot: 0 when nothing is stored, nothing when what is
// stored is no stock.
std::optional<float> StoredStock(const std::string& key) {
    if (!prefs::HasKey(key))
        return 0.0f;
    // NaN serves as a fallback that cannot pass for a stock, and the finite check below rejects it
    // together with infinities.
    float value = prefs::GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    if (!std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

}  // namespace

MiniMapTrainManager::MiniMapTrainManager() {
    // Twelve cities at most: the list never moves, so panels may keep pointers into it.
    cities.reserve(static_cast<std::size_t>(kCityColumns));
    // Productions read their cargo, limit and rate from these tables while they are built, so no
    // city may be created before the tables are filled.
    if (!LoadBalancingData())
        return;
    running_ = true;
    // The marker, not the cash, decides whether this is a first run, so a player who has spent
    // everything is not credited again.
    if (prefs::GetString(keys::kEconomyFirstRun).empty()) {
        prefs::SetString(keys::kEconomyFirstRun, keys::kEconomyFirstRunDone);
        SetVirtualMoney(kFirstRunCash);
    }
    if (prefs::GetInt(keys::kCityCount) != 0)
        LoadState();
    // Also reached when a saved list was rejected as a whole or city by city, so a running economy
    // starts with at least one city.
    if (cities.empty()) {
        cities.emplace_back(Cities::New_York);
        cities.emplace_back(Cities::Kansas_City);
    }
}

City* MiniMapTrainManager::FindCity(Cities city) {
    auto it = std::find_if(cities.begin(), cities.end(),
                           [city](const City& c) { return c.CityName() == city; });
    // The pointer refers into the vector: it holds while no city is erased and the list stays
    // within its reserved size.
    return it == cities.end() ? nullptr : &*it;
}

bool MiniMapTrainManager::LoadBalancingData() {
    // Every scene start asks again; a table that failed has said so once this run.
    if (engine::Resources::HasFailed(kBalancingResource))
        return false;
    auto text = engine::Resources::LoadText(kBalancingResource);
    if (!text) {
        engine::Resources::ReportFailure(kBalancingResource,
                                         std::string("Balancing table ") + kBalancingResource +
                                             " not found; the economy cannot start");
        return false;
    }
    std::string error;
    auto tables = ParseBalancingTables(*text, error);
    if (!tables) {
        engine::Resources::ReportFailure(kBalancingResource, error + "; the economy cannot start");
        return false;
    }
    // Assigned only after the whole text has parsed, so a failure leaves the old tables intact.
    // The copy goes into the same object, which keeps the named table references valid.
    tables_ = *tables;
    return true;
}

void MiniMapTrainManager::SaveState() const {
    // The count limits what LoadState reads, so entries left in the store beyond a shorter list do
    // no harm.
    prefs::SetInt(keys::kCityCount, static_cast<int32_t>(cities.size()));
    for (std::size_t position = 0; position < cities.size(); ++position) {
        const City& city = cities[position];
        auto i = static_cast<int32_t>(position);
        prefs::SetInt(keys::CityIdKey(i), static_cast<int32_t>(city.CityName()));
        prefs::SetInt(keys::CityLevelKey(i), city.Level);
        const auto& productions = city.Productions();
        // The slot number is part of the key, so an empty slot is skipped without shifting the
        // stocks behind it.
        for (std::size_t slot = 0; slot < productions.size(); ++slot)
            if (productions[slot])
                prefs::SetFloat(keys::CityStockKey(static_cast<int32_t>(slot), i),
                                static_cast<float>(productions[slot]->CurrentCapacity));
        for (const auto& production : productions)
            if (production)
                production->SaveState();
    }
}

void MiniMapTrainManager::LoadState() {
    int32_t count = prefs::GetInt(keys::kCityCount);
    // Checked before the loop, so a damaged count can neither run through endless keys nor push
    // the list past its reserved size.
    if (count < 0 || count > kCityColumns) {
        engine::log::Error("Stored city count " + std::to_string(count) +
                           " makes no sense; the saved cities are ignored");
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        std::string where = "Stored city " + std::to_string(i);
        auto id = StoredInt(keys::CityIdKey(i));
        // The id later serves as a table column, so an undefined value must stop here.
        if (!id || !IsDefined(static_cast<Cities>(*id))) {
            engine::log::Error(where + " has no known city id; it is ignored");
            continue;
        }
        auto name = static_cast<Cities>(*id);
        where += " (" + ToString(name) + ")";
        // This also covers cities already in the list before the call, so loading twice adds no
        // second copy.
        if (FindCity(name)) {
            engine::log::Error(where + " is owned already; it is ignored");
            continue;
        }
        auto level = StoredInt(keys::CityLevelKey(i));
        // The level is used unchecked as a table row by the productions, so a value outside the
        // range drops the whole city, whereas a bad stock only falls back to 0.
        if (!level || *level < 0 || *level > kMaxCityLevel) {
            engine::log::Error(where + " has no level from 0 to " + std::to_string(kMaxCityLevel) +
                               "; it is ignored");
            continue;
        }
        std::array<float, kProductionSlots> stocks{};
        for (int32_t slot = 0; slot < kProductionSlots; ++slot) {
            auto stock = StoredStock(keys::CityStockKey(slot, i));
            if (!stock)
                engine::log::Error(where + " has a stock in slot " + std::to_string(slot) +
                                   " that is no number of 0 or more; it is ignored");
            stocks[static_cast<std::size_t>(slot)] = stock.value_or(0.0f);
        }
        City& city = cities.emplace_back(name);
        city.LoadStatus(*level, stocks[0], stocks[1], stocks[2]);
        // This must follow the creation of the productions: each starts with the current time as
        // its last update, and the stored time replaces it. The next market update then adds the
        // hours the game was closed.
        for (const auto& production : city.Productions())
            if (production)
                production->LoadState();
    }
}

float MiniMapTrainManager::VirtualMoney() {
    NuvBilling* wallet = Wallet();
    return wallet ? wallet->GetCurrencyAmount(NuvInAppsCurrencyName::CASH) : 0.0f;
}

void MiniMapTrainManager::SetVirtualMoney(float value) {
    NuvBilling* wallet = Wallet();
    if (!wallet)
        return;
    float current = wallet->GetCurrencyAmount(NuvInAppsCurrencyName::CASH);
    // Only a decrease is announced: going from 5000 to 3500 reports a difference of 1500, while a
    // raise or an equal amount is silent.
    if (value < current)
        moneyNotice.Notify("- $" + engine::FormatNumber(current - value), engine::Color::red,
                           kMoneyNoticeSeconds);
    // Written after the notice, so a listener that reads VirtualMoney during the notice still gets
    // the old amount.
    wallet->SetCurrencyAmount(NuvInAppsCurrencyName::CASH, value);
}

}  // namespace railmoor
