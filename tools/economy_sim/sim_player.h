#pragma once
// A sensible player: drives between owned stations, delivers what each one buys, loads what it
// makes, keeps wagons for the cargo that has a buyer, and spends cash on the station purchase or
// upgrade that pays back fastest by the balancing table.
#include <array>
#include <string>
#include <vector>

#include "game/economy/carrier_model.h"
#include "game/economy/convoy_manager.h"
#include "game/economy/income_estimate.h"
#include "tools/economy_sim/route_map.h"
#include "tools/economy_sim/sim_world.h"

namespace railmoor::economy_sim {

struct PlayStyle {
    double speed = 20;         // average metres per second between stations
    double stop_seconds = 45;  // menus, loading and the departure at each station
};

struct Milestones {
    double first_wagon = -1;
    double first_delivery = -1;
    float first_pay = 0;
    double all_stations = -1;
    double all_max = -1;
    double earned = 0;                                 // cash from every delivery so far
    std::vector<std::pair<double, Cities>> purchases;  // play seconds, station
};

using railmoor::Levels;

class SimPlayer {
  public:
    SimPlayer(SimWorld& world, const RouteMap& route, PlayStyle style);

    // Station after station until `seconds` have passed; the player stops at a station.
    void Play(double seconds);

    Levels CurrentLevels();
    // Cash per hour the owned cities can earn by the table, within what the train can haul
    // (or without that limit).
    double EstimatedIncome(const Levels& levels, bool haul_limit = true) const;
    int32_t Wagons() const;
    const Milestones& milestones() const { return milestones_; }
    bool AllMax();

  private:
    void Visit();
    void Deliver(City& city);
    void Load(City& city);
    void Spend();
    // Wagons per model worth coupling now, most valuable cargo first; at most 20 in all.
    using WagonPlan = std::vector<std::pair<Wagon::WagonModels, int32_t>>;
    WagonPlan PlanWagons(const Levels& levels) const;
    void Recompose();
    bool BuyNextInvestment();
    Cities NextStop();
    double CycleHours(const Levels& levels) const;
    double HaulPerHour() const;
    double DriveSeconds(Cities from, Cities to) const;

    SimWorld& world_;
    const RouteMap& route_;
    PlayStyle style_;
    ConvoyManager convoy_;
    Cities here_ = Cities::New_York;
    Milestones milestones_;
};

// The prices and the wagons the game's autopilot judges by too.
using railmoor::BestPrice;
// The wagon model that carries a cargo type, as the game's autopilot buys it.
using railmoor::CarrierModel;

}  // namespace railmoor::economy_sim
