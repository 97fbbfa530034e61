/*
 * Turns the tab-separated text of the balancing table into the seven grids of BalancingTables.
 * TableReader cuts the text into lines and cells, then ParseBalancingTables calls Numbers or Names
 * for each grid with its fixed start line. The first bad cell ends the chain of calls: its
 * position goes into the caller's error string and the partly filled tables are dropped.
 */
#include "game/economy/balancing_tables.h"

#include <charconv>
#include <vector>

namespace railmoor {
namespace {

// Line positions of the layout, counted from 0. The lines between them are free for notes.
constexpr int32_t kStationLine = 7;
constexpr int32_t kDeliveryPriceLine = 30;
constexpr int32_t kProductionRateLine = 53;
constexpr int32_t kDeliveryHeaderLine = 69;
constexpr int32_t kDeliveryMerchandiseLine = 72;
constexpr int32_t kProductionHeaderLine = 82;
constexpr int32_t kProductionMerchandiseLine = 85;
constexpr int32_t kMaxProductionLine = 101;
constexpr int32_t kWagonPriceLine = 124;

std::string_view Trim(std::string_view text) {
    // "\r" counts as blank because splitting at "\n" leaves it on the last cell of a line with
    // Windows line ends.
    constexpr std::string_view kBlank = " \t\r\n\v\f";
    auto first = text.find_first_not_of(kBlank);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

// Neighbouring separators give empty parts, so later cells keep their position: "a\t\tb" gives
// three parts. Empty text gives one empty part, not an empty list.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos)
            return parts;
        text.remove_prefix(at + 1);
    }
}

// Numbers and Names return false once Fail has set the error; cells stored before the bad one stay
// in the grid. The reader keeps views of the text and a reference to the error string, so both
// have to outlive it.
class TableReader {
  public:
    TableReader(std::string_view text, std::string& error) : error_(error) {
        for (std::string_view line : Split(text, '\n'))
            lines_.push_back(Split(line, '\t'));
    }

    // Cells 1 to `cells` of one line per row of `grid`, from `first_line` on, into the columns
    // from `first_column` on.
    template <typename Table>
    bool Numbers(Table& grid, int32_t first_line, int32_t cells, int32_t first_column) {
        for (std::size_t row = 0; row < grid.size(); ++row) {
            int32_t line = first_line + static_cast<int32_t>(row);
            for (int32_t cell = 1; cell <= cells; ++cell) {
                auto value = Number(line, cell);
                if (!value)
                    return false;
                // Cell 0 is the label, so cell 1 goes to first_column. Delivery prices pass 1
                // here, which leaves column 0, the Empty wagon, at 0.
                grid[row][static_cast<std::size_t>(first_column + cell - 1)] = *value;
            }
        }
        return true;
    }

    // A header line of city names, then one line per row of `grid` whose cell k is stored in
    // the column of the city named in cell k of the header.
    template <typename E, typename Table>
    bool Names(Table& grid, int32_t header_line, int32_t first_line, std::string_view what) {
        // columns[k] is the city named in header cell k + 1, so the text may list the cities in
        // another order than Cities.
        std::array<Cities, kCityColumns> columns{};
        std::array<bool, kCityColumns> seen{};
        for (int32_t cell = 1; cell <= kCityColumns; ++cell) {
            auto text = Cell(header_line, cell);
            if (!text)
                return false;
            auto city = ParseCities(*text);
            if (!city)
                return Fail(header_line, cell, Quoted(*text) + " is no Cities member");
            auto column = static_cast<std::size_t>(*city);
            // With kCityColumns cells and no repeats, each city gets its column; a repeat would
            // overwrite one city and leave another at its starting value.
            if (seen[column])
                return Fail(header_line, cell, Quoted(*text) + " is named twice");
            seen[column] = true;
            columns[static_cast<std::size_t>(cell - 1)] = *city;
        }
        for (std::size_t row = 0; row < grid.size(); ++row) {
            int32_t line = first_line + static_cast<int32_t>(row);
            for (int32_t cell = 1; cell <= kCityColumns; ++cell) {
                auto text = Cell(line, cell);
                if (!text)
                    return false;
                auto value = ParseEnum<E>(*text);
                if (!value)
                    return Fail(line, cell,
                                Quoted(*text) + " is no " + std::string(what) + " member");
                // Empty would index no column (cargo) or divide by 0 (price per ton).
                if (*value == E::Empty)
                    return Fail(line, cell, "Empty is not allowed here");
                // If header cell 1 names the city with value 4, cell 1 of each row is stored in
                // column 4.
                grid[row][static_cast<std::size_t>(columns[static_cast<std::size_t>(cell - 1)])] =
                    *value;
            }
        }
        return true;
    }

  private:
    // Gives the trimmed cell, or sets the error and gives nothing when the line or the cell is not
    // there. A cell that exists but is blank comes back as an empty view, which Number then
    // refuses.
    std::optional<std::string_view> Cell(int32_t line, int32_t cell) {
        if (line >= static_cast<int32_t>(lines_.size())) {
            Fail(line, cell,
                 "the line is missing (the text has " + std::to_string(lines_.size()) + " lines)");
            return std::nullopt;
        }
        const auto& cells = lines_[static_cast<std::size_t>(line)];
        if (cell >= static_cast<int32_t>(cells.size())) {
            Fail(line, cell, "the cell is missing");
            return std::nullopt;
        }
        return Trim(cells[static_cast<std::size_t>(cell)]);
    }

    std::optional<int32_t> Number(int32_t line, int32_t cell) {
        auto text = Cell(line, cell);
        if (!text)
            return std::nullopt;
        int32_t value = 0;
        // from_chars stops at the first character that is not a digit, so "12a" is caught by
        // comparing `end` with the end of the text. 2147483648 sets `status`, and a minus sign is
        // accepted, hence the extra test for values below 0.
        auto [end, status] = std::from_chars(text->data(), text->data() + text->size(), value);
        if (text->empty() || status != std::errc{} || end != text->data() + text->size() ||
            value < 0) {
            Fail(line, cell, Quoted(*text) + " is not a whole number from 0 to 2147483647");
            return std::nullopt;
        }
        return value;
    }

    static std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

    bool Fail(int32_t line, int32_t cell, const std::string& what) {
        error_ = "RailmoorData line " + std::to_string(line) + " (file line " +
                 std::to_string(line + 1) + "), cell " + std::to_string(cell) + ": " + what;
        return false;
    }

    // Views into the constructor's text; the characters are not copied.
    std::vector<std::vector<std::string_view>> lines_;
    std::string& error_;
};

}  // namespace

std::optional<BalancingTables> ParseBalancingTables(std::string_view text, std::string& error) {
    BalancingTables tables;
    TableReader reader(text, error);
    // Names needs its enumeration spelled out because that type selects both the parser and the
    // Empty value to refuse; the text argument only serves the error message.
    bool ok =
        reader.Numbers(tables.levelUpgradeStation, kStationLine, kCityColumns, 0) &&
        reader.Numbers(tables.LevelUpgradeDelivery, kDeliveryPriceLine, kWagonModelColumns - 1,
                       1) &&
        reader.Numbers(tables.LevelUpgradeProduction, kProductionRateLine, kCargoColumns, 0) &&
        reader.Names<Wagon::WagonModels>(tables.LevelDeliveryMerchandise, kDeliveryHeaderLine,
                                         kDeliveryMerchandiseLine, "Wagon.WagonModels") &&
        reader.Names<Wagon::CargoType>(tables.LevelProductionMerchandise, kProductionHeaderLine,
                                       kProductionMerchandiseLine, "Wagon.CargoType") &&
        reader.Numbers(tables.LevelUpgradeMaxProduction, kMaxProductionLine, kCargoColumns, 0) &&
        reader.Numbers(tables.WagonPrice, kWagonPriceLine, kWagonPriceColumns, 0);
    if (!ok)
        return std::nullopt;
    return tables;
}

}  // namespace railmoor
