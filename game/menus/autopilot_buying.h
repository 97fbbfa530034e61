#pragma once
// The autopilot's spending at a station stop, after its trading, through the same controls a
// player uses, in this order: a wagon into a free slot for each cargo the city makes that an owned
// station buys, while the train has none or no room for the stock (the slot's list, the model,
// COUPLE); an upgrade of the station when the extra production pays it back within a few legs
// (the detail panel's UPGRADE); the next station along the line that is not owned yet, once the
// cash is a fifth above its price (its purchase offer, BUY). One line per action, cash after:
//   "buy wagon Coal_Wagon for 1200 cash=3800", "buy station Winnipeg for 25000 cash=1200",
//   "upgrade New_York to 3 for 4000 cash=900" (the level as the player sees it).
#include <functional>
#include <optional>
#include <string>

#include "game/data/cities.h"
#include "game/data/wagon.h"

namespace railmoor {

class City;
class VortTrainEngine;

class AutopilotBuying {
  public:
    using Report = std::function<void(const std::string&)>;
    // An upgrade is bought when its price comes back within this many legs.
    static constexpr double kPaybackLegs = 8;
    // A station is bought once the cash is this many times its price.
    static constexpr float kStationReserve = 1.2f;

    // Starts the spending at a new stop.
    void Arrived() { step_ = Step::Wagon; }
    // One step at the stop of `city`; true once everything is bought and the panels are closed.
    // `legSeconds` is the game time a leg has taken so far on average.
    bool Buy(Cities city, const VortTrainEngine& locomotive, double legSeconds,
             const Report& report);

    // Cash per hour the upgrade of `city` to the next level adds, by the balancing table and
    // what the owned stations pay now.
    static double UpgradeGainPerHour(const City& city);
    // The first station along the line, in the running direction, that is not owned.
    static std::optional<Cities> NextStationToBuy(const VortTrainEngine& locomotive);

  private:
    enum class Step {
        Wagon,
        WagonModel,
        WagonCouple,
        WagonDone,
        Station,
        StationBuy,
        StationClose,
        Upgrade,
        UpgradeTap,
        UpgradeClose,
        Done
    };

    // The model to buy for this city now, if any.
    static std::optional<Wagon::WagonModels> WagonToBuy(Cities city);

    Step step_ = Step::Done;
    Wagon::WagonModels buying_ = Wagon::WagonModels::Empty;
    int32_t slot_ = -1;
    float cashBefore_ = 0;
    int wait_ = 0;
};

}  // namespace railmoor
