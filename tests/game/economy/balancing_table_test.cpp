/*
 * Checks how the text of the balancing table becomes the economy's tables, and what happens when
 * the text is bad or absent. TableText supplies a valid table whose cells follow simple formulas;
 * a test changes single cells with Set(line, cell, text) and compares the result. Lines and cells
 * count from 0, and cell 0 holds the row's label. Some tests call the parser directly, while those
 * on EconomyTest go through the holder, whose static tables have to survive a failed load.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "game/economy/balancing_tables.h"
#include "tests/game/economy/economy_fixture.h"
#include "toolkit/pref_keys.h"

namespace economy_testing {
namespace {

using Model = Wagon::WagonModels;
using Cargo = Wagon::CargoType;
using Holder = MiniMapTrainManager;

// A failed parse is reported with the parser's own message, and the default tables returned then
// let the test run on without reading an empty optional.
BalancingTables Parse(const std::string& text) {
    std::string error;
    auto tables = ParseBalancingTables(text, error);
    EXPECT_TRUE(tables) << error;
    return tables.value_or(BalancingTables{});
}

TEST(BalancingTableTest, EveryBlockLandsInItsRowsAndColumns) {
    BalancingTables t = Parse(TableText().Text());
    // Hand-picked cells of each block (values from the formulas of TableText).
    EXPECT_EQ(t.levelUpgradeStation[0][2], 1002);     // Boston's station
    EXPECT_EQ(t.levelUpgradeStation[10][11], 11011);  // Chicago's last upgrade
    // Delivery prices are 100 * model + 10 * level, so row 3, column 15 below holds 1500 + 30. The
    // unequal factors make a swapped row and column show up.
    EXPECT_EQ(t.LevelUpgradeDelivery[0][2], 200);
    EXPECT_EQ(t.LevelUpgradeDelivery[3][15], 1530);
    EXPECT_EQ(t.LevelUpgradeProduction[2][1], 31);
    EXPECT_EQ(t.LevelUpgradeMaxProduction[10][10], 1110);
    EXPECT_EQ(t.LevelDeliveryMerchandise[0][5], Model::People_100);
    EXPECT_EQ(t.LevelDeliveryMerchandise[1][0], Model::Wood_Logs_Wagon);  // 6 + 1
    EXPECT_EQ(t.LevelDeliveryMerchandise[4][9], Model::Fruit_Wagon);      // 6 + 13 % 10
    EXPECT_EQ(t.LevelProductionMerchandise[0][0], Cargo::Coal);
    EXPECT_EQ(t.LevelProductionMerchandise[2][11], Cargo::Fruit);  // 1 + 13 % 10
    EXPECT_EQ(t.WagonPrice[0][0], 100);
    EXPECT_EQ(t.WagonPrice[19][14], 1519);
}

TEST(BalancingTableTest, ReversedCityHeaderPutsEachNameUnderItsCity) {
    TableText text;
    for (std::size_t cell = 1; cell <= 12; ++cell) {
        auto city = static_cast<Cities>(12 - cell);  // Chicago first, New_York last
        text.Set(69, cell, ToString(city));
        // Row 1 is rewritten to match the new header, so each city should keep its usual model
        // there.
        text.Set(72 + 1, cell, ToString(DeliveryModel(1, city)));
    }
    text.Set(73, 1, "Gold_Wagon");  // cell 1 now stands under Chicago
    BalancingTables t = Parse(text.Text());
    EXPECT_EQ(t.LevelDeliveryMerchandise[1][static_cast<std::size_t>(Cities::Chicago)],
              Model::Gold_Wagon);
    EXPECT_EQ(t.LevelDeliveryMerchandise[1][static_cast<std::size_t>(Cities::New_York)],
              Model::Wood_Logs_Wagon);
    EXPECT_EQ(t.LevelDeliveryMerchandise[1][static_cast<std::size_t>(Cities::Kansas_City)],
              Model::Corn_Wagon);
    // Rows 2 to 4 were written for the usual order and now land reversed.
    EXPECT_EQ(t.LevelDeliveryMerchandise[2][static_cast<std::size_t>(Cities::Chicago)],
              DeliveryModel(2, Cities::New_York));
}

TEST(BalancingTableTest, CarriageReturnsBlanksAndLabelsDoNotChangeValues) {
    TableText text;
    text.Set(8, 0, "Level 1 upgrade: any text at all 123");
    text.Set(8, 3, "  2002 ");
    text.Set(72, 4, " People_100 ");
    BalancingTables plain = Parse(TableText().Text());
    BalancingTables crlf = Parse(text.Text("\r\n"));
    EXPECT_EQ(crlf.levelUpgradeStation, plain.levelUpgradeStation);
    EXPECT_EQ(crlf.levelUpgradeStation[1][2], 2002);
    EXPECT_EQ(crlf.LevelDeliveryMerchandise, plain.LevelDeliveryMerchandise);
    EXPECT_EQ(crlf.WagonPrice, plain.WagonPrice);
    EXPECT_EQ(crlf.LevelUpgradeMaxProduction, plain.LevelUpgradeMaxProduction);
}

TEST(BalancingTableTest, ColumnsNoLineFillsStayZero) {
    TableText text;
    // Each row gets one cell too many. Its 777 must be dropped and not turn up in column 0 of the
    // deliveries or column 11 of the production limits.
    for (std::size_t row = 0; row <= 10; ++row) {
        text.Set(30 + row, 16, "777");   // beyond the fifteen wagon models
        text.Set(101 + row, 12, "777");  // beyond the eleven cargo types
    }
    BalancingTables t = Parse(text.Text());
    for (std::size_t level = 0; level <= 10; ++level) {
        EXPECT_EQ(t.LevelUpgradeDelivery[level][0], 0) << level;
        EXPECT_EQ(t.LevelUpgradeMaxProduction[level][11], 0) << level;
        EXPECT_EQ(t.LevelUpgradeDelivery[level][1], 100 + 10 * static_cast<int32_t>(level));
    }
}

// One way to spoil the table and the error expected for it: what becomes the test's name, line and
// cell give the place counting from 0, and named is wording the log must contain.
struct BadTable {
    const char* what;
    std::size_t line, cell;
    const char* text;  // nullptr: the text ends before this line
    const char* named;
};

class BadTableTest : public EconomyTest, public ::testing::WithParamInterface<BadTable> {};

TEST_P(BadTableTest, IsReportedOnceAndTheEconomyDoesNotStart) {
    const BadTable& bad = GetParam();
    TableText text;
    if (bad.text) {
        // Shortens the row to bad.cell entries, which makes that index the first one missing.
        if (std::string(bad.text) == "<no cell>")
            text.lines[bad.line].resize(bad.cell);
        else
            text.Set(bad.line, bad.cell, bad.text);
    } else {
        text.lines.resize(bad.line);
    }
    UseTable(text.Text());
    float cash_before = Cash();
    engine::LogCapture log;
    MiniMapTrainManager& holder = StartHolder();
    ASSERT_EQ(log.ErrorCount(), 1);
    std::string where = "line " + std::to_string(bad.line) + " (file line " +
                        std::to_string(bad.line + 1) + "), cell " + std::to_string(bad.cell);
    EXPECT_TRUE(log.Contains(where)) << log.Lines().back().text;
    EXPECT_TRUE(log.Contains(bad.named)) << log.Lines().back().text;
    // A rejected table must not leave a half-started economy: no cities, no change in cash, no
    // first-run mark and no station raised.
    EXPECT_FALSE(holder.IsRunning());
    EXPECT_TRUE(holder.cities.empty());
    EXPECT_EQ(Cash(), cash_before);
    EXPECT_EQ(engine::prefs::GetString(keys::kEconomyFirstRun), "");
    EXPECT_EQ(Station(Cities::New_York).cityLevel, 0);
}

// The value 2147483648 is one more than a signed 32-bit integer can hold. The blank number is
// quoted as "", so blanks are trimmed before the message is made. Empty is a known model name but
// refused as a delivery, and New_York in cell 5 repeats the name already in cell 1.
INSTANTIATE_TEST_SUITE_P(
    Layout, BadTableTest,
    ::testing::Values(BadTable{"missing line", 143, 1, nullptr, "line is missing"},
                      BadTable{"missing cell", 40, 15, "<no cell>", "cell is missing"},
                      BadTable{"blank number", 9, 4, " ", "\"\" is not a whole number"},
                      BadTable{"not a number", 55, 3, "12x", "\"12x\" is not a whole number"},
                      BadTable{"negative price", 7, 1, "-500", "\"-500\" is not a whole number"},
                      BadTable{"too large", 130, 2, "2147483648", "is not a whole number"},
                      BadTable{"no wagon model", 74, 6, "Steel_Wagon",
                               "\"Steel_Wagon\" is no Wagon.WagonModels"},
                      BadTable{"no cargo type", 86, 2, "coal", "\"coal\" is no Wagon.CargoType"},
                      BadTable{"empty delivery", 72, 1, "Empty", "Empty is not allowed"},
                      BadTable{"no city", 82, 12, "Toronto", "\"Toronto\" is no Cities"},
                      BadTable{"city twice", 69, 5, "New_York", "\"New_York\" is named twice"}),
    [](const ::testing::TestParamInfo<BadTable>& param_info) {
        // GoogleTest allows no spaces in parameter names, so "missing line" becomes missing_line.
        std::string name = param_info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST_F(EconomyTest, MissingTableStopsTheEconomyWithOneLine) {
    engine::Resources::UnregisterText(Holder::kBalancingResource);
    engine::Resources::SetRoot("/nonexistent-railmoor-assets");
    engine::LogCapture log;
    MiniMapTrainManager& holder = StartHolder();
    // The root is static, so it is reset before the checks, whatever they find.
    engine::Resources::SetRoot({});
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("RailmoorData not found"));
    EXPECT_FALSE(holder.IsRunning());
}

TEST_F(EconomyTest, FailedReloadKeepsTheTablesOfTheLastGoodOne) {
    StartHolder();
    TableText broken;
    // This is the very cell checked at the end: a reload that cleared the tables before failing
    // would no longer leave 1000 there.
    broken.Set(7, 1, "oops");
    UseTable(broken.Text());
    engine::LogCapture log;
    EXPECT_FALSE(Holder::LoadBalancingData());
    EXPECT_EQ(Holder::levelUpgradeStation[0][0], 1000);
}

}  // namespace
}  // namespace economy_testing
