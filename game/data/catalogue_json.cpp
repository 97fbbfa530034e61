/*
 * Converts wagons and trains to JSON objects and back. The readers fill a local record, check it
 * and move it into `out` as their last step, which is how a failure midway leaves the caller's
 * record untouched. ReadTrain hands each list element to ReadWagon, and the first member that
 * fails ends the whole read with false.
 */
#include "game/data/catalogue_json.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/log.h"

namespace railmoor {
namespace {

using engine::Json;
namespace json = engine::json;

// No train can usefully have more slots than the wagons a player can own; the bound keeps a
// damaged count from allocating without limit.
constexpr int32_t kMaxStoredSlots = kMaxWagonsPerModel * (EnumCount<Wagon::WagonModels>() - 1);

template <NamedEnum E>
int32_t Value(E value) {
    return static_cast<int32_t>(value);
}

// The bounds come from EnumNames, so a new enumeration member needs its name listed there before
// stored values of it are accepted.
template <NamedEnum E>
bool ReadMember(const Json& value, std::string_view member, E& out, std::string& error) {
    return json::ReadEnum(value, member, out, EnumFirst<E>(), EnumLast<E>(), error);
}

}  // namespace

Json ToJson(const Wagon& wagon) {
    Json out = Json::object();
    out["model"] = Value(wagon.model);
    out["cargo"] = Value(wagon.cargo);
    out["carrying"] = json::Number(wagon.carrying);
    out["maxCapacity"] = json::Number(wagon.maxCapacity);
    out["prefabName"] = wagon.prefabName;
    out["cityOrigin"] = Value(wagon.cityOrigin);
    out["cargoPrice"] = json::Number(wagon.cargoPrice);
    out["cargoType"] = Value(wagon.cargoType);
    return out;
}

Json ToJson(const Train& train) {
    Json wagons = Json::array();
    // Empty slots are written too, so a wagon's index in the array is its slot index.
    for (const Wagon& wagon : train.WagonAttachedList)
        wagons.push_back(ToJson(wagon));
    Json out = Json::object();
    out["trainType"] = Value(train.trainType);
    out["maxSlots"] = train.maxSlots;
    out["trainPrefabName"] = train.trainPrefabName;
    out["model"] = Value(train.model);
    out["WagonAttachedList"] = std::move(wagons);
    return out;
}

bool ReadWagon(const Json& value, Wagon& out, std::string& error) {
    // The model is read first because Wagon(model, 0) supplies the values that missing members
    // keep.
    auto model = Wagon::WagonModels::Empty;
    if (!ReadMember(value, "model", model, error))
        return false;
    Wagon wagon(model, 0);
    if (!ReadMember(value, "cargo", wagon.cargo, error) ||
        !json::Read(value, "carrying", wagon.carrying, error) ||
        !json::Read(value, "maxCapacity", wagon.maxCapacity, error) ||
        !json::Read(value, "prefabName", wagon.prefabName, error) ||
        !ReadMember(value, "cityOrigin", wagon.cityOrigin, error) ||
        !json::Read(value, "cargoPrice", wagon.cargoPrice, error) ||
        !ReadMember(value, "cargoType", wagon.cargoType, error))
        return false;
    if (wagon.cargo != Wagon::WagonToCargo(model)) {
        error = "cargo: " + ToString(wagon.cargo) + " does not match model " + ToString(model);
        return false;
    }
    // The negated form makes a NaN in either number fail too; testing for `carrying < 0 ||
    // carrying > maxCapacity` would let it through.
    if (!(wagon.carrying >= 0 && wagon.carrying <= wagon.maxCapacity)) {
        error = "carrying: " + engine::FormatNumber(wagon.carrying) + " is outside 0.." +
                engine::FormatNumber(wagon.maxCapacity);
        return false;
    }
    out = std::move(wagon);
    return true;
}

bool ReadTrain(const Json& value, Train& out, std::string& error) {
    // Starting from a copy gives missing members the caller's current values, whereas ReadWagon
    // starts from the model's defaults.
    Train train = out;
    if (!ReadMember(value, "trainType", train.trainType, error) ||
        !json::ReadInRange(value, "maxSlots", train.maxSlots, 0, kMaxStoredSlots, error) ||
        !json::Read(value, "trainPrefabName", train.trainPrefabName, error) ||
        !ReadMember(value, "model", train.model, error))
        return false;

    // When `stored` stays null, the wagons copied from `out` are kept and just resized below.
    const Json* stored = nullptr;
    if (!json::Find(value, "WagonAttachedList", stored, error))
        return false;
    if (stored != nullptr) {
        std::vector<Wagon> wagons;
        auto read_wagon = [&wagons](const Json& element, std::size_t, std::string& wagon_error) {
            Wagon wagon;
            if (!ReadWagon(element, wagon, wagon_error))
                return false;
            wagons.push_back(std::move(wagon));
            return true;
        };
        // maxSlots has to be read before this point, since it limits the number of elements.
        if (!json::ReadArray(value, "WagonAttachedList", static_cast<std::size_t>(train.maxSlots),
                             error, read_wagon))
            return false;
        train.WagonAttachedList = std::move(wagons);
    }
    // Makes the list length equal maxSlots: with 5 slots and two stored wagons, three empty ones
    // are appended. A longer list kept from `out` loses its tail.
    train.WagonAttachedList.resize(static_cast<std::size_t>(train.maxSlots),
                                   Wagon(Wagon::WagonModels::Empty, 0));
    out = std::move(train);
    return true;
}

}  // namespace railmoor
