/*
 * Pins down the text and number of the game's enumeration members, and the names built from them.
 * ExpectMembers takes a list of names and values and runs each pair through ToString and the
 * matching parser, then later tests cover exact matching, values without a member and the labels
 * shown on screen. The last two tests cover template paths and constants that share spellings with
 * the members. Several enumerations name the same things in different orders, so the numbers
 * listed here are not interchangeable between them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/cities.h"
#include "game/data/convoy_names.h"
#include "game/data/game_status.h"
#include "game/data/station_names.h"
#include "game/data/train.h"
#include "game/data/train_difficulty.h"
#include "game/data/wagon.h"
#include "game/data/weather_names.h"

using namespace railmoor;

namespace {

using Members = std::vector<std::pair<std::string_view, int32_t>>;

// Every member's name gives its value and back, and the enumeration has no other members.
template <typename E>
void ExpectMembers(const Members& members, std::optional<E> (*parse)(std::string_view)) {
    // The loop alone would not notice a member missing from the list; the count does. It counts
    // members rather than deriving from the highest value: CargoType has 12 members though its
    // highest value is 10, because Empty is -1.
    EXPECT_EQ(EnumCount<E>(), static_cast<int32_t>(members.size()));
    for (const auto& [name, value] : members) {
        EXPECT_EQ(ToString(static_cast<E>(value)), name);
        std::optional<E> parsed = parse(name);
        // Stops here on a name that does not parse, because the next line dereferences the
        // optional.
        ASSERT_TRUE(parsed.has_value()) << name;
        EXPECT_EQ(static_cast<int32_t>(*parsed), value) << name;
    }
}

}  // namespace

TEST(EnumTextTest, TrainEnumerations) {
    // The values double as positions in the manager's list of purchased trains, so reordering
    // members would move trains. The leading underscore in _181 and _4268 is part of the name, as
    // an identifier cannot begin with a digit.
    ExpectMembers<Train::TrainModels>({{"LK06", 0},
                                       {"LK14", 1},
                                       {"LS08", 2},
                                       {"VORTAN", 3},
                                       {"BULLET_TRAIN", 4},
                                       {"LT50", 5},
                                       {"_181", 6},
                                       {"TE10M", 7},
                                       {"VIS", 8},
                                       {"_4268", 9}},
                                      ParseTrainModels);
    ExpectMembers<Train::TrainType>({{"Steam", 0}, {"Eletric", 1}, {"Diesel", 2}}, ParseTrainType);
}

TEST(EnumTextTest, WagonEnumerations) {
    // Values matter beyond this test: the parking counts are indexed by them, and a price column
    // is the value minus 1, so People_20 reads column 0 and Gold_Wagon column 14.
    ExpectMembers<Wagon::WagonModels>({{"Empty", 0},
                                       {"People_20", 1},
                                       {"People_35", 2},
                                       {"People_50", 3},
                                       {"People_70", 4},
                                       {"People_100", 5},
                                       {"Coal_Wagon", 6},
                                       {"Wood_Logs_Wagon", 7},
                                       {"Corn_Wagon", 8},
                                       {"Fruit_Wagon", 9},
                                       {"Products_Wagon", 10},
                                       {"Tank_Wagon", 11},
                                       {"Livestock_Wagon", 12},
                                       {"Electronics_Wagon", 13},
                                       {"Monetary_Wagon", 14},
                                       {"Gold_Wagon", 15}},
                                      ParseWagonModels);
    // Empty is -1 here but 0 in WagonModels. A zeroed CargoType therefore means People, and Empty
    // cannot be used as an array index.
    ExpectMembers<Wagon::CargoType>({{"Empty", -1},
                                     {"People", 0},
                                     {"Coal", 1},
                                     {"Wood_Logs", 2},
                                     {"Corn", 3},
                                     {"Fruit", 4},
                                     {"Products", 5},
                                     {"Fuel", 6},
                                     {"Livestock", 7},
                                     {"Electronics", 8},
                                     {"Monetary", 9},
                                     {"Gold", 10}},
                                    ParseCargoType);
}

TEST(EnumTextTest, CityAndStationEnumerations) {
    // These names also go into the production-time preference keys through ToString, so renaming a
    // city changes the key under which its time is looked up.
    ExpectMembers<Cities>({{"New_York", 0},
                           {"Kansas_City", 1},
                           {"Boston", 2},
                           {"Las_Vegas", 3},
                           {"Montreal", 4},
                           {"San_Francisco", 5},
                           {"Winnipeg", 6},
                           {"Portland", 7},
                           {"Vancouver", 8},
                           {"Denver", 9},
                           {"Detroit", 10},
                           {"Chicago", 11}},
                          ParseCities);
    // The number in a name is not its value plus 1 throughout: Station05 is 4, but then the order
    // runs backwards from Station12 at 5 to Station06 at 11. StationSceneNames_SIZE equals the 12
    // stations before it, yet is itself a member, which brings EnumCount to 13.
    ExpectMembers<StationSceneNames>({{"Station01", 0},
                                      {"Station02", 1},
                                      {"Station03", 2},
                                      {"Station04", 3},
                                      {"Station05", 4},
                                      {"Station12", 5},
                                      {"Station11", 6},
                                      {"Station10", 7},
                                      {"Station09", 8},
                                      {"Station08", 9},
                                      {"Station07", 10},
                                      {"Station06", 11},
                                      {"StationSceneNames_SIZE", 12}},
                                     ParseStationSceneNames);
    // Holds the same twelve cities as Cities in another order. New_York is 0 there and 11 here, so
    // casting Cities 0 to this type gives Boston; going from one to the other has to use the name.
    ExpectMembers<StationRealNames>({{"Boston", 0},
                                     {"Montreal", 1},
                                     {"Winnipeg", 2},
                                     {"Vancouver", 3},
                                     {"Detroit", 4},
                                     {"Chicago", 5},
                                     {"Denver", 6},
                                     {"Portland", 7},
                                     {"San_Francisco", 8},
                                     {"Las_Vegas", 9},
                                     {"Kansas_City", 10},
                                     {"New_York", 11},
                                     {"StationRealNames_SIZE", 12}},
                                    ParseStationRealNames);
}

TEST(EnumTextTest, SmallEnumerations) {
    // Ordered differently from TrainModels: CONVOY_LK06 is 3 where LK06 is 0. TE10M and VIS happen
    // to share their values, 7 and 8, so a cast between the two types can look right for some
    // trains and pick the wrong one for others.
    ExpectMembers<ConvoyNames>({{"CONVOY_181", 0},
                                {"CONVOY_4268", 1},
                                {"CONVOY_BULET_TRAIN", 2},
                                {"CONVOY_LK06", 3},
                                {"CONVOY_LK14", 4},
                                {"CONVOY_LS08", 5},
                                {"CONVOY_LT50", 6},
                                {"CONVOY_TE10M", 7},
                                {"CONVOY_VIS", 8},
                                {"CONVOY_VORTAN", 9}},
                               ParseConvoyNames);
    ExpectMembers<GameStatus>({{"main_menu", 0}, {"game_play", 1}}, ParseGameStatus);
    ExpectMembers<CityAnbient>({{"desert", 0}, {"florest", 1}, {"snow", 2}}, ParseCityAnbient);
    ExpectMembers<WeatherType>(
        {{"sun", 0}, {"lightRain", 1}, {"heavyRain", 2}, {"lightSnow", 3}, {"heavySnow", 4}},
        ParseWeatherType);
    ExpectMembers<TrainDifficulty>({{"easy", 0}, {"medium", 1}, {"hard", 2}}, ParseTrainDifficulty);
}

TEST(EnumTextTest, ParsingMatchesNamesExactly) {
    // Covers letter case, a space for the underscore, spaces at either end, an empty text and a
    // surplus letter. "0" is refused too, although it is New_York's value: only names are parsed.
    for (std::string_view text :
         {"new_york", "New York", "NEW_YORK", "New_York ", " New_York", "", "0", "New_Yorkk"})
        EXPECT_FALSE(ParseCities(text).has_value()) << '"' << text << '"';
    EXPECT_FALSE(ParseTrainModels("181").has_value()) << "the member is _181";
    EXPECT_FALSE(ParseTrainType("Electric").has_value()) << "the member is spelt Eletric";
    // ConvoyNames spells this member with one L, BULET, while TrainModels has BULLET_TRAIN, so a
    // text valid for one parser fails in the other.
    EXPECT_FALSE(ParseConvoyNames("CONVOY_BULLET_TRAIN").has_value());
}

TEST(EnumTextTest, ValuesOutsideAnEnumerationPrintAsNumbers) {
    // 12 is one past Chicago; -2 lies one below CargoType's Empty, and 16 one past Gold_Wagon.
    // Such values print as decimal text instead of failing, so a ToString result is not proof of a
    // real member.
    EXPECT_EQ(ToString(static_cast<Cities>(12)), "12");
    EXPECT_EQ(ToString(static_cast<Wagon::CargoType>(-2)), "-2");
    EXPECT_EQ(ToString(static_cast<Wagon::WagonModels>(16)), "16");
}

// A label is the member name in capitals with underscores turned into spaces. CargoType::People is
// an exception with a text of its own, which does not carry over to wagon models: People_20 stays
// PEOPLE 20. Capitals inside a name add no space, so lightRain becomes LIGHTRAIN.
TEST(EnumTextTest, OnScreenLabels) {
    EXPECT_EQ(Label(Wagon::CargoType::Wood_Logs), "WOOD LOGS");
    EXPECT_EQ(Label(Wagon::CargoType::People), "PASSANGERS");
    EXPECT_EQ(Label(Wagon::CargoType::Electronics), "ELECTRONICS");
    EXPECT_EQ(Label(Wagon::CargoType::Empty), "EMPTY");
    EXPECT_EQ(Label(Cities::New_York), "NEW YORK");
    EXPECT_EQ(Label(Cities::San_Francisco), "SAN FRANCISCO");
    EXPECT_EQ(Label(Wagon::WagonModels::People_20), "PEOPLE 20");
    EXPECT_EQ(Label(Wagon::WagonModels::Wood_Logs_Wagon), "WOOD LOGS WAGON");
    EXPECT_EQ(Label(Train::TrainModels::BULLET_TRAIN), "BULLET TRAIN");
    EXPECT_EQ(Label(WeatherType::lightRain), "LIGHTRAIN");
}

TEST(ConvoyNamesTest, MissionTemplatesFollowTheMemberNames) {
    // The path is "Convoy/" followed by the member name, which for LS08 is also the path its Train
    // uses. The pairs below show where the two differ, so one cannot stand in for the other.
    EXPECT_EQ(MissionConvoyPrefabName(ConvoyNames::CONVOY_LS08), "Convoy/CONVOY_LS08");
    // Three locomotives have a mission template apart from their free-play one.
    EXPECT_EQ(MissionConvoyPrefabName(ConvoyNames::CONVOY_BULET_TRAIN),
              "Convoy/CONVOY_BULET_TRAIN");
    EXPECT_EQ(Train(Train::TrainModels::BULLET_TRAIN).trainPrefabName, "Convoy/CONVOY_TGV");
    EXPECT_EQ(MissionConvoyPrefabName(ConvoyNames::CONVOY_VIS), "Convoy/CONVOY_VIS");
    EXPECT_EQ(Train(Train::TrainModels::VIS).trainPrefabName, "Convoy/CONVOY_VIS31337");
    EXPECT_EQ(MissionConvoyPrefabName(ConvoyNames::CONVOY_VORTAN), "Convoy/CONVOY_VORTAN");
    EXPECT_EQ(Train(Train::TrainModels::VORTAN).trainPrefabName, "Convoy/CONVOY_BACKTOVORTAN");
}

TEST(ConvoyNamesTest, FreePlayListAndSpawnerConstants) {
    // Eleven entries against ten TrainModels, and the first reads VORT rather than VORTAN. Neither
    // a position nor a text from this list can be taken for a model directly.
    EXPECT_EQ(kFreePlayTrainList.size(), 11u);
    EXPECT_EQ(kFreePlayTrainList[0], "VORT");
    EXPECT_EQ(kFirstRunConvoy, "LS08");

    // The KEY_ constants hold their own names as text, and the convoy constants match the
    // ConvoyNames spellings, including the single L in CONVOY_BULET_TRAIN.
    EXPECT_EQ(ConvoySpawnerNames::DIRECTION_GOING, "GOING");
    EXPECT_EQ(ConvoySpawnerNames::DIRECTION_BACK, "BACK");
    EXPECT_EQ(ConvoySpawnerNames::KEY_CURRENT_CONVOY, "KEY_CURRENT_CONVOY");
    EXPECT_EQ(ConvoySpawnerNames::KEY_CURRENT_STATION, "KEY_CURRENT_STATION");
    EXPECT_EQ(ConvoySpawnerNames::KEY_CURRENT_DIRECTION, "KEY_CURRENT_DIRECTION");
    EXPECT_EQ(ConvoySpawnerNames::CONVOY_181, "CONVOY_181");
    EXPECT_EQ(ConvoySpawnerNames::CONVOY_BULET_TRAIN, "CONVOY_BULET_TRAIN");
    EXPECT_EQ(ConvoySpawnerNames::CONVOY_VORTAN, "CONVOY_VORTAN");
}
