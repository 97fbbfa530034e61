#pragma once
// The economy holder: the balancing tables, the owned cities in purchase order, and cash. The
// minimap menu hub creates one each time the main scene starts; it reads the balancing table,
// credits the first-run cash and rebuilds the owned cities from the preferences store.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "game/economy/balancing_tables.h"
#include "game/economy/city.h"

namespace railmoor {

class MiniMapTrainManager {
    // Declared first: the named tables below refer into it.
    static inline BalancingTables tables_;

  public:
    static constexpr const char* kBalancingResource = "RailmoorData";
    static constexpr float kFirstRunCash = 5000;

    // Money notice shown when cash goes down through SetVirtualMoney: text, colour and seconds.
    // The HUD's money notice subscribes; nobody needs to listen (headless tools).
    static inline engine::Event<const std::string&, engine::Color, int32_t> moneyNotice{
        "MoneyNotice"};

    // The process-wide tables, refilled by every LoadBalancingData.
    static inline auto& levelUpgradeStation = tables_.levelUpgradeStation;
    static inline auto& LevelUpgradeDelivery = tables_.LevelUpgradeDelivery;
    static inline auto& LevelUpgradeProduction = tables_.LevelUpgradeProduction;
    static inline auto& LevelDeliveryMerchandise = tables_.LevelDeliveryMerchandise;
    static inline auto& LevelProductionMerchandise = tables_.LevelProductionMerchandise;
    static inline auto& LevelUpgradeMaxProduction = tables_.LevelUpgradeMaxProduction;
    static inline auto& WagonPrice = tables_.WagonPrice;

    // Reads the table; on the first run stores the marker and sets cash to 5000; rebuilds the
    // saved cities, or gives a new player New York and Kansas City at level 0. When the table
    // cannot be read nothing else happens and IsRunning() is false.
    MiniMapTrainManager();

    bool IsRunning() const { return running_; }

    // The locomotive's direction as last set by the reverse button; the economy ignores it.
    int32_t isNorthboundDirection = 1;
    std::vector<City> cities;

    // The owned city of that name, or null.
    City* FindCity(Cities city);

    // Reads "RailmoorData" into the tables. A missing or malformed table logs one error line
    // (once per run: later calls return false at once), leaves the tables as they were and
    // returns false.
    static bool LoadBalancingData();

    // Writes the owned cities, their levels, stocks and production times.
    void SaveState() const;
    // Rebuilds the owned cities from the store. Stored values that make no sense are ignored,
    // each with an error line: the whole list for a count below 0 or above 12, a city for an
    // unknown or repeated id or a level outside 0 to 10, a stock that is not a number of 0 or more.
    void LoadState();

    // Cash in the wallet. Lowering it first raises moneyNotice with "- $" and the difference,
    // in red, for one second.
    static float VirtualMoney();
    static void SetVirtualMoney(float value);

  private:
    bool running_ = false;
};

}  // namespace railmoor
