#pragma once
// A wagon in a slot, in the park or in the shop: a plain record stored field by field in the
// convoy status, in this order.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/cities.h"
#include "game/data/enum_text.h"

namespace railmoor {

struct Wagon {
    enum class WagonModels : int32_t {
        Empty = 0,
        People_20 = 1,
        People_35 = 2,
        People_50 = 3,
        People_70 = 4,
        People_100 = 5,
        Coal_Wagon = 6,
        Wood_Logs_Wagon = 7,
        Corn_Wagon = 8,
        Fruit_Wagon = 9,
        Products_Wagon = 10,
        Tank_Wagon = 11,
        Livestock_Wagon = 12,
        Electronics_Wagon = 13,
        Monetary_Wagon = 14,
        Gold_Wagon = 15,
    };

    enum class CargoType : int32_t {
        Empty = -1,
        People = 0,
        Coal = 1,
        Wood_Logs = 2,
        Corn = 3,
        Fruit = 4,
        Products = 5,
        Fuel = 6,
        Livestock = 7,
        Electronics = 8,
        Monetary = 9,
        Gold = 10,
    };

    // The template path every wagon starts from; note the lower-case b, unlike "Wagons/WagonBox".
    static constexpr std::string_view kStartPrefabName = "Wagons/Wagonbox";

    WagonModels model{};
    CargoType cargo{};
    float carrying = 0;
    float maxCapacity = 0;
    std::string prefabName{kStartPrefabName};
    Cities cityOrigin{};
    float cargoPrice = 0;
    // Never assigned by the game; kept because it is part of the stored record.
    CargoType cargoType{};

    // Only the template path is set; everything else is 0 (so `cargo` is People, not Empty).
    Wagon() = default;
    // The shop's wagon of a model with `carry` on board. Empty ignores `carry`; a model outside
    // the enumeration logs "WagonModels not recognized" and keeps all but model and path at 0.
    Wagon(WagonModels wagon_model, float carry);

    // The only cargo type a model can carry; Empty for Empty and for any unknown value.
    static CargoType WagonToCargo(WagonModels wagon_model);

    bool operator==(const Wagon&) const = default;
};

template <>
struct EnumNames<Wagon::WagonModels> {
    static constexpr int32_t first = 0;
    static constexpr std::array<std::string_view, 16> names{
        "Empty",           "People_20",         "People_35",      "People_50",
        "People_70",       "People_100",        "Coal_Wagon",     "Wood_Logs_Wagon",
        "Corn_Wagon",      "Fruit_Wagon",       "Products_Wagon", "Tank_Wagon",
        "Livestock_Wagon", "Electronics_Wagon", "Monetary_Wagon", "Gold_Wagon"};
};

template <>
struct EnumNames<Wagon::CargoType> {
    static constexpr int32_t first = -1;
    static constexpr std::array<std::string_view, 12> names{
        "Empty",    "People", "Coal",      "Wood_Logs",   "Corn",     "Fruit",
        "Products", "Fuel",   "Livestock", "Electronics", "Monetary", "Gold"};
};

inline std::optional<Wagon::WagonModels> ParseWagonModels(std::string_view text) {
    return ParseEnum<Wagon::WagonModels>(text);
}
inline std::optional<Wagon::CargoType> ParseCargoType(std::string_view text) {
    return ParseEnum<Wagon::CargoType>(text);
}

// Passengers are shown as "PASSANGERS"; every other cargo by the usual label rule.
std::string Label(Wagon::CargoType cargo);

// A player owns at most this many wagons of one model.
inline constexpr int32_t kMaxWagonsPerModel = 20;

}  // namespace railmoor
