/*
 * Drives one convoy round the stations by greedy rules and keeps the milestones of its progress.
 * Play repeats a visit, a choice of the next stop and a drive, which is where the clock moves. A
 * visit sells first, so that the proceeds can be spent there, and loads last, so that wagons just
 * bought can be filled. Wagon plan, investments and next stop are weighed with best prices under a
 * Levels snapshot, where -1 stands for a station not owned; cash is held in MiniMapTrainManager,
 * not in the player.
 */
#include "tools/economy_sim/sim_player.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/economy/update_status_event.h"

namespace railmoor::economy_sim {
namespace {

using T = MiniMapTrainManager;
using Model = Wagon::WagonModels;
using Cargo = Wagon::CargoType;

// The first delivery card shows slot 4, the passenger delivery that pays every passenger model.
constexpr std::size_t kFirstCardSlot = 4;
// The locomotive with the most slots.
constexpr auto kTrain = Train::TrainModels::VORTAN;
// What a coming pick-up is worth against cargo already on board.
constexpr double kPickupWeight = 0.5;
// Share of the train's room that carries paying cargo on an average hop.
constexpr double kHaulShare = 0.4;
// What the player makes of stock beyond what the train hauls (it waits for the next visit).
constexpr double kBeyondHaulWeight = 0.3;

// The value must not be negative: a level of -1 would turn into a huge index, so the callers test
// the level first.
std::size_t U(int32_t v) {
    return static_cast<std::size_t>(v);
}

}  // namespace

SimPlayer::SimPlayer(SimWorld& world, const RouteMap& route, PlayStyle style)
    : world_(world), route_(route), style_(style) {
    convoy_.SelectedTrainIndex = static_cast<int32_t>(kTrain);
}

Levels SimPlayer::CurrentLevels() {
    Levels levels;
    levels.fill(-1);
    for (const City& city : world_.Economy().cities)
        levels[static_cast<std::size_t>(city.CityName())] = city.Level;
    return levels;
}

double SimPlayer::DriveSeconds(Cities from, Cities to) const {
    return route_.Distance(from, to) / style_.speed + style_.stop_seconds;
}

// About one round over the owned stations.
double SimPlayer::CycleHours(const Levels& levels) const {
    auto owned = std::count_if(levels.begin(), levels.end(), [](int32_t l) { return l >= 0; });
    // Uses the average leg, not the real distances: 14000 m over twelve stations at 10 m/s with 60
    // s stops is about 177 s a station, so six owned stations take about 0.29 h. Two would give
    // 0.098 h and are held at the 0.1 h floor.
    double leg = route_.LoopLength() / kCityColumns / style_.speed;
    return std::max(0.1, static_cast<double>(owned) * (leg + style_.stop_seconds) / 3600);
}

double SimPlayer::HaulPerHour() const {
    // A slot counts as 100 units. With 20 slots and a hop of 180 s, that is 0.4 * 20 * 100 * 20
    // hops = 16000 units an hour.
    double hop = route_.LoopLength() / kCityColumns / style_.speed + style_.stop_seconds;
    return kHaulShare * Train(kTrain).maxSlots * 100.0 * 3600 / hop;
}

double SimPlayer::EstimatedIncome(const Levels& levels, bool haul_limit) const {
    struct Flow {
        float price;
        double rate;
    };
    std::vector<Flow> flows;
    for (int32_t c = 0; c < kCityColumns; ++c) {
        int32_t level = levels[U(c)];
        for (int32_t slot = 0; slot < kProductionSlots && level >= 0; ++slot) {
            if (level < kProductionUnlock[U(slot)])
                continue;
            Cargo cargo = T::LevelProductionMerchandise[U(slot)][U(c)];
            float price = BestPrice(levels, cargo, c);
            if (price > 0)
                flows.push_back(
                    {price, double(T::LevelUpgradeProduction[U(level)][U(int32_t(cargo))])});
        }
    }
    std::sort(flows.begin(), flows.end(),
              [](const Flow& a, const Flow& b) { return a.price > b.price; });
    // Needs the sort above: the dearest flows take the haul first. With 100 units of capacity, 60
    // at price 5 and 80 at price 2 give 300 + 40 * 2 = 380; without the limit they give 460.
    double capacity = haul_limit ? HaulPerHour() : std::numeric_limits<double>::infinity();
    double income = 0;
    for (const Flow& flow : flows) {
        double hauled = std::min(flow.rate, capacity);
        income += hauled * flow.price;
        capacity -= hauled;
    }
    return income;
}

int32_t SimPlayer::Wagons() const {
    int32_t n = 0;
    for (int32_t m = 1; m < kWagonModelColumns; ++m)
        n += convoy_.WagonsOwned(static_cast<Model>(m));
    return n;
}

bool SimPlayer::AllMax() {
    Levels levels = CurrentLevels();
    return std::all_of(levels.begin(), levels.end(), [](int32_t l) { return l == kMaxCityLevel; });
}

void SimPlayer::Play(double seconds) {
    double end = world_.Elapsed() + seconds;
    // The end is tested between hops, so the last drive may run past it. The convoy has then
    // arrived but not yet visited; the next call begins with that visit. DriveSeconds must stay
    // above zero, or the clock would stand still and the loop would not end.
    while (world_.Elapsed() < end) {
        Visit();
        Cities next = NextStop();
        world_.Advance(DriveSeconds(here_, next));
        here_ = next;
    }
}

void SimPlayer::Visit() {
    UpdateStatusEvent::UpdateStatus();
    Deliver(*world_.Economy().FindCity(here_));
    Spend();
    // Looked up again after Spend, because a station bought there is appended to the cities, which
    // can invalidate an earlier reference.
    Load(*world_.Economy().FindCity(here_));
    Levels levels = CurrentLevels();
    if (milestones_.all_stations < 0 &&
        std::none_of(levels.begin(), levels.end(), [](int32_t l) { return l < 0; }))
        milestones_.all_stations = world_.Elapsed();
    if (milestones_.all_max < 0 && AllMax())
        milestones_.all_max = world_.Elapsed();
}

// As the delivery cards pay: every wagon of the card's cargo, load times price per ton.
void SimPlayer::Deliver(City& city) {
    float gain = 0;
    auto& wagons = convoy_.SelectedTrain().WagonAttachedList;
    for (std::size_t slot = kFirstCardSlot; slot < city.Deliverys().size(); ++slot) {
        const auto& delivery = city.Deliverys()[slot];
        if (!delivery)
            continue;
        for (Wagon& wagon : wagons) {
            if (wagon.cargo != delivery->Cargo || wagon.carrying <= 0)
                continue;
            gain += wagon.carrying * delivery->PricePerTon;
            // Emptied at once, so a later card for the same cargo does not pay for the load twice.
            wagon.carrying = 0;
        }
    }
    if (gain <= 0)
        return;
    T::SetVirtualMoney(T::VirtualMoney() + gain);
    milestones_.earned += gain;
    if (milestones_.first_delivery < 0) {
        milestones_.first_delivery = world_.Elapsed();
        milestones_.first_pay = gain;
    }
}

// As the production cards load: whole units into matching wagons in slot order.
void SimPlayer::Load(City& city) {
    auto& wagons = convoy_.SelectedTrain().WagonAttachedList;
    for (const auto& production : city.Productions()) {
        if (!production)
            continue;
        // Fractions stay at the station: from a stock of 130.6, two empty wagons of 100 take 100
        // and 30, and 0.6 remains.
        double in_stock = std::trunc(production->CurrentCapacity);
        for (Wagon& wagon : wagons) {
            if (in_stock <= 0)
                break;
            if (wagon.cargo != production->Cargo || wagon.carrying >= wagon.maxCapacity)
                continue;
            wagon.cityOrigin = city.CityName();
            double free = wagon.maxCapacity - wagon.carrying;
            if (in_stock <= free) {
                wagon.carrying += static_cast<float>(in_stock);
                production->CurrentCapacity -= in_stock;
                in_stock = 0;
            } else {
                // Stock falls by whole units, while the wagon is set to exactly its capacity so
                // that the test above passes over it from now on.
                double moved = std::trunc(free);
                in_stock -= moved;
                production->CurrentCapacity -= moved;
                wagon.carrying = wagon.maxCapacity;
            }
        }
    }
}

void SimPlayer::Spend() {
    // Wagons come before stations in the use of cash. After a purchase the levels differ, so the
    // plan is made again; the loop ends when no investment pays or the best one costs more than
    // the cash.
    do {
        Recompose();
    } while (BuyNextInvestment());
}

SimPlayer::WagonPlan SimPlayer::PlanWagons(const Levels& levels) const {
    struct Need {
        Model model;
        float price;
        int32_t wagons;
    };
    std::array<double, kCargoColumns> rate{};
    std::array<float, kCargoColumns> price{};
    for (int32_t c = 0; c < kCityColumns; ++c) {
        int32_t level = levels[U(c)];
        for (int32_t slot = 0; slot < kProductionSlots && level >= 0; ++slot) {
            if (level < kProductionUnlock[U(slot)])
                continue;
            Cargo cargo = T::LevelProductionMerchandise[U(slot)][U(c)];
            float best = BestPrice(levels, cargo, c);
            if (best <= 0)
                continue;
            rate[U(int32_t(cargo))] += T::LevelUpgradeProduction[U(level)][U(int32_t(cargo))];
            price[U(int32_t(cargo))] = std::max(price[U(int32_t(cargo))], best);
        }
    }
    std::vector<Need> needs;
    for (int32_t k = 0; k < kCargoColumns; ++k) {
        if (rate[U(k)] <= 0)
            continue;
        // One wagon counts as 100 units: 250 units an hour over a 0.5 h round is 125, rounded up
        // to two wagons.
        auto wagons = static_cast<int32_t>(std::ceil(rate[U(k)] * CycleHours(levels) / 100));
        needs.push_back({CarrierModel(static_cast<Cargo>(k)), price[U(k)], std::max(1, wagons)});
    }
    std::sort(needs.begin(), needs.end(),
              [](const Need& a, const Need& b) { return a.price > b.price; });
    WagonPlan plan;
    int32_t slots = Train(kTrain).maxSlots;
    for (const Need& need : needs) {
        // The dearest cargo takes its slots first: with 3 slots and needs of 2, 2 and 1, the plan
        // holds 2 and 1, and the third is dropped.
        int32_t take = std::min(need.wagons, slots);
        if (take > 0)
            plan.emplace_back(need.model, take);
        slots -= take;
    }
    return plan;
}

// Fills free slots with the planned wagons, most valuable cargo first, from the park or the
// shop; when the train is full, an empty wagon the plan has too many of goes to the park.
void SimPlayer::Recompose() {
    WagonPlan plan = PlanWagons(CurrentLevels());
    std::array<int32_t, kWagonModelColumns> planned{};
    for (auto [model, wagons] : plan)
        planned[static_cast<std::size_t>(model)] = wagons;
    auto& slots = convoy_.SelectedTrain().WagonAttachedList;
    auto coupled = [&slots](Model model) {
        return std::count_if(slots.begin(), slots.end(),
                             [model](const Wagon& w) { return w.model == model; });
    };
    for (auto [model, wanted] : plan) {
        auto m = static_cast<std::size_t>(model);
        while (coupled(model) < wanted) {
            auto price = convoy_.NextWagonPrice(model, T::WagonPrice);
            bool parked = convoy_.wagonParking[m] > 0;
            // Stops the whole recomposition, not just this model, so cash is kept for the more
            // valuable cargo instead of going to wagons lower in the plan. A parked wagon costs
            // nothing and passes.
            if (!parked && (!price || T::VirtualMoney() < static_cast<float>(*price)))
                return;
            auto slot = std::find_if(slots.begin(), slots.end(),
                                     [](const Wagon& w) { return w.model == Model::Empty; });
            if (slot == slots.end())
                slot = std::find_if(slots.begin(), slots.end(), [&](const Wagon& w) {
                    // A model outside the plan has 0 planned, so one empty wagon of it is enough
                    // to qualify; with 2 planned and 3 coupled, one may go. Loaded wagons stay, so
                    // no cargo is lost.
                    return w.carrying == 0 &&
                           coupled(w.model) > planned[static_cast<std::size_t>(w.model)];
                });
            if (slot == slots.end())
                return;
            if (slot->model != Model::Empty)
                convoy_.wagonParking[static_cast<std::size_t>(slot->model)] += 1;
            if (parked) {
                convoy_.wagonParking[m] -= 1;
            } else {
                // Paid after a slot has been found, so no cash goes on a wagon without a place.
                T::SetVirtualMoney(T::VirtualMoney() - static_cast<float>(*price));
                if (milestones_.first_wagon < 0)
                    milestones_.first_wagon = world_.Elapsed();
            }
            *slot = Wagon(model, 0);
        }
    }
}

// The purchase or upgrade with the most income per cash, looking one step past a purchase
// (a new station buys nothing before level 1) or an upgrade. Saves up when it costs too much.
bool SimPlayer::BuyNextInvestment() {
    Levels levels = CurrentLevels();
    auto worth = [this](const Levels& l) {
        // The second term keeps a value on extra production once the train's haul is the limit:
        // with 380 hauled and 460 unlimited the worth is 380 + 0.3 * 460 = 518.
        return EstimatedIncome(l) + kBeyondHaulWeight * EstimatedIncome(l, false);
    };
    double base = worth(levels);
    double best_ratio = 0;
    int32_t best_city = -1;
    float best_cost = 0;
    for (int32_t c = 0; c < kCityColumns; ++c) {
        int32_t level = levels[U(c)];
        if (level >= kMaxCityLevel)
            continue;
        Levels after = levels;
        double cost = 0;
        double ratio = 0;
        float step = 0;
        // A station not owned is tried at levels 0 and 1, one just below the highest at a single
        // step. If the first step costs 100 and adds nothing and the second costs 300 and adds 80,
        // the ratios are 0 and 80 / 400 = 0.2, and the better counts.
        for (int32_t look = 0; look < 2 && after[U(c)] < kMaxCityLevel; ++look) {
            after[U(c)] += 1;
            double price = T::levelUpgradeStation[U(after[U(c)])][U(c)];
            cost += price;
            // The first step alone is bought, so the cash test uses its price and not the sum of
            // both.
            if (look == 0)
                step = static_cast<float>(price);
            if (cost > 0)
                ratio = std::max(ratio, (worth(after) - base) / cost);
        }
        if (ratio > best_ratio) {
            best_ratio = ratio;
            best_city = c;
            best_cost = step;
        }
    }
    if (best_city < 0 || T::VirtualMoney() < best_cost)
        return false;
    auto city = static_cast<Cities>(best_city);
    MiniMapTrainManager& economy = world_.Economy();
    if (levels[U(best_city)] < 0) {
        T::SetVirtualMoney(T::VirtualMoney() - best_cost);
        economy.cities.emplace_back(city);
        economy.SaveState();
        milestones_.purchases.emplace_back(world_.Elapsed(), city);
    } else {
        economy.FindCity(city)->BuyCityUpgrade();
    }
    return true;
}

// The owned station with the most cash per second of driving: cargo on board it buys, and
// half the worth of the stock waiting there that some other station buys.
Cities SimPlayer::NextStop() {
    Levels levels = CurrentLevels();
    const auto& wagons = convoy_.SelectedTrain().WagonAttachedList;
    Cities best = here_;
    // Starts below zero so that a station worth nothing still beats staying; here_ remains the
    // answer when no other station is owned. On equal scores the station earlier in the list wins.
    double best_score = -1;
    for (City& city : world_.Economy().cities) {
        Cities there = city.CityName();
        if (there == here_)
            continue;
        double seconds = DriveSeconds(here_, there);
        double worth = 0;
        for (std::size_t slot = kFirstCardSlot; slot < city.Deliverys().size(); ++slot) {
            const auto& delivery = city.Deliverys()[slot];
            if (!delivery)
                continue;
            for (const Wagon& wagon : wagons)
                if (wagon.cargo == delivery->Cargo)
                    worth += wagon.carrying * delivery->PricePerTon;
        }
        for (const auto& production : city.Productions()) {
            if (!production)
                continue;
            float price = BestPrice(levels, production->Cargo, static_cast<int32_t>(there));
            double room = 0;
            for (const Wagon& wagon : wagons)
                if (wagon.cargo == production->Cargo)
                    room += wagon.maxCapacity - wagon.carrying;
            double hours = economy_clock::HoursBetween(production->LastUpdateTime(), world_.Now()) +
                           seconds / 3600;
            // Stock expected on arrival: 20 units last updated 0.5 h ago, at 60 an hour and with
            // 0.25 h to drive, make 20 + 45 = 65, or less if the maximum is lower.
            double stock = std::min<double>(
                production->MaximumCapacity,
                production->CurrentCapacity + production->ProductionTonPerHour * hours);
            worth += kPickupWeight * std::min(stock, room) * price;
        }
        double score = worth / seconds;
        if (score > best_score) {
            best_score = score;
            best = there;
        }
    }
    return best;
}

}  // namespace railmoor::economy_sim
