/*
 * Rewrites the saved convoy status so that one train pulls full freight wagons, and reports their
 * number and the total mass. The status is read, changed slot by slot within the limit on owned
 * wagons, and written back once at the end.
 */
#include "content/free_play/heavy_convoy.h"

#include <array>

#include "content/free_play/train_roster.h"
#include "engine/prefs/preferences.h"
#include "game/economy/convoy_manager.h"
#include "game/track/locomotive_settings.h"
#include "game/track/train_joint.h"
#include "toolkit/pref_keys.h"

namespace railmoor {
namespace {

using Model = Wagon::WagonModels;

// Freight wagons of the largest capacity, the first preferred.
constexpr std::array<Model, 10> kFullestWagons{
    Model::Coal_Wagon,     Model::Wood_Logs_Wagon, Model::Corn_Wagon,      Model::Fruit_Wagon,
    Model::Products_Wagon, Model::Tank_Wagon,      Model::Livestock_Wagon, Model::Electronics_Wagon,
    Model::Monetary_Wagon, Model::Gold_Wagon};

ConvoyManager StoredConvoys() {
    const std::string stored = engine::prefs::GetString(keys::kConvoyManager);
    if (!stored.empty())
        if (auto convoys = ConvoyManager::FromJson(stored))
            return *convoys;
    // Nothing stored, or text that does not parse, gives a default status.
    return {};
}

// A model the player may own one more of, keeping `slot` out of the count (it is replaced).
Model FullestAvailable(const ConvoyManager& convoys, const Wagon& slot) {
    // With the limit already reached in coal wagons, a slot that holds one of them still gets
    // coal, since its own wagon is taken off the count. A slot holding something else moves on to
    // logs.
    for (Model model : kFullestWagons)
        if (convoys.WagonsOwned(model) - (slot.model == model ? 1 : 0) < kMaxWagonsPerModel)
            return model;
    return Model::Empty;
}

}  // namespace

HeavyConvoy CoupleHeavyConvoy(std::string_view shortName) {
    ConvoyManager convoys = StoredConvoys();
    const RosterEntry* named = FindRosterEntry(shortName);
    const auto train =
        named ? named->model : static_cast<Train::TrainModels>(convoys.SelectedTrainIndex);
    HeavyConvoy heavy{train, 0, SettingsFor(train).trainMass};
    // Each slot is a reference into the status, so a change here is what gets saved.
    for (Wagon& slot : convoys.purchasedTrains[static_cast<size_t>(train)].WagonAttachedList) {
        Model wagon = FullestAvailable(convoys, slot);
        // With no model left, the slot keeps what it held and adds nothing to the totals.
        if (wagon == Model::Empty)
            continue;
        slot = Wagon(wagon, 0);
        // The capacity is known only once the wagon of that model is made.
        slot.carrying = slot.maxCapacity;
        ++heavy.wagons;
        heavy.mass += kWagonMass;
    }
    engine::prefs::SetString(keys::kConvoyManager, convoys.ToJson());
    engine::prefs::Save();
    return heavy;
}

std::string Describe(const HeavyConvoy& convoy) {
    return "heavy " + ToString(convoy.model) + ": " + std::to_string(convoy.wagons) +
           " full wagons, mass " + std::to_string(static_cast<int>(convoy.mass));
}

}  // namespace railmoor
