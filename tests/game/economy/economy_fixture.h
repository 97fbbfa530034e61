#pragma once
// A small balancing table built in the test with values easy to work out by hand, a clock the
// test moves, a hub that records messages, and the twelve station objects of a scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "engine/resources/resources.h"
#include "game/economy/citie_manager.h"
#include "game/economy/economy_clock.h"
#include "game/economy/economy_hub.h"
#include "game/economy/mini_map_train_manager.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_tools.h"

namespace economy_testing {

using namespace railmoor;
using namespace std::chrono_literals;

// The balancing table as lines of cells. Values:
//   station price       row L, city c   -> 1000 * (L + 1) + c
//   delivery price      row L, model m  -> 100 * m + 10 * L (People_35 at 0 is 700, Coal 900)
//   production rate     row L, cargo k  -> 10 * (L + 1) + k
//   stock limit         row L, cargo k  -> 100 * (L + 1) + k
//   delivery models     row r, city c   -> row 0 People_100, rows 1-4 model 6 + (c + r) % 10
//   production cargo    row s, city c   -> cargo 1 + (c + s) % 10
//   wagon price         row o, column j -> 100 * (j + 1) + o
class TableText {
  public:
    TableText();
    // The text with lines ended by `eol`.
    std::string Text(const std::string& eol = "\n") const;
    void Set(std::size_t line, std::size_t cell, std::string text) {
        lines[line].resize(std::max(lines[line].size(), cell + 1));
        lines[line][cell] = std::move(text);
    }
    std::vector<std::vector<std::string>> lines;
};

// Reference values of the table above.
inline int32_t StationPrice(int32_t level, Cities c) {
    return 1000 * (level + 1) + static_cast<int32_t>(c);
}
inline Wagon::WagonModels DeliveryModel(int32_t row, Cities c) {
    if (row == 0)
        return Wagon::WagonModels::People_100;
    return static_cast<Wagon::WagonModels>(6 + (static_cast<int32_t>(c) + row) % 10);
}
inline Wagon::CargoType ProducedCargo(int32_t slot, Cities c) {
    return static_cast<Wagon::CargoType>(1 + (static_cast<int32_t>(c) + slot) % 10);
}

class ManualClock {
  public:
    ManualClock() {
        economy_clock::Set([this] { return now; });
    }
    ~ManualClock() { economy_clock::Set({}); }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    // 2016-03-01 12:00:00 local time.
    LocalTime now = LocalTime{std::chrono::local_days{std::chrono::year{2016} / 3 / 1}} + 12h;
};

class RecordingHub : public EconomyHub {
  public:
    MiniMapTrainManager* EconomyHolder() override { return holder.get(); }
    void OnNoMoneyMessage(const std::string& text) override { messages.push_back(text); }
    void PlayCashRegister() override { ++sounds; }
    engine::Event<>& MarketUpdateEvent() override { return marketUpdate; }

    std::unique_ptr<MiniMapTrainManager> holder;
    std::vector<std::string> messages;
    int sounds = 0;
    engine::Event<> marketUpdate{"UpdateStatus"};
};

class EconomyTest : public ::testing::Test {
  protected:
    static constexpr int kStages = 11;

    EconomyTest();
    ~EconomyTest() override;

    // Registers the table text as "RailmoorData".
    void UseTable(const std::string& text);
    // The hub creates its holder, as the minimap menu hub does when it starts.
    MiniMapTrainManager& StartHolder();
    CitieManager& Station(Cities c) { return *stations[static_cast<std::size_t>(c)]; }
    // Indices of the station's stages that are shown.
    std::vector<int> ShownStages(Cities c);
    static float Cash();

    engine::Runtime runtime;
    ManualClock clock;
    TableText table;
    RecordingHub* hub = nullptr;
    std::vector<CitieManager*> stations;
};

}  // namespace economy_testing
