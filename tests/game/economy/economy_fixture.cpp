/*
 * Builds a balancing table as tab-separated text and the scene objects that economy tests run
 * against. The table starts as numbered filler lines, then cells are written at fixed line offsets
 * and joined into one string for the loader. The fixture constructor registers that text before
 * loading it, then creates the stations and the hub, but no holder. A test starts one through
 * StartHolder, and can do so again to act as a restart on the same preferences.
 */
#include "tests/game/economy/economy_fixture.h"

#include "toolkit/nuv_billing.h"

namespace economy_testing {
namespace {

constexpr std::size_t kTableLines = 144;

std::string Num(int64_t v) {
    return std::to_string(v);
}

}  // namespace

TableText::TableText() : lines(kTableLines) {
    // Cell 0 keeps its note text even in data lines, because the values below are written from
    // cell 1 on.
    for (std::size_t i = 0; i < lines.size(); ++i)
        lines[i] = {"note " + Num(static_cast<int64_t>(i))};
    for (int32_t level = 0; level <= 10; ++level) {
        auto row = static_cast<std::size_t>(level);
        for (int32_t c = 0; c < 12; ++c) {
            auto cell = static_cast<std::size_t>(c + 1);
            Set(7 + row, cell, Num(1000 * (level + 1) + c));
        }
        for (int32_t m = 1; m <= 15; ++m)
            Set(30 + row, static_cast<std::size_t>(m), Num(100 * m + 10 * level));
        for (int32_t k = 0; k <= 10; ++k) {
            auto cell = static_cast<std::size_t>(k + 1);
            Set(53 + row, cell, Num(10 * (level + 1) + k));
            Set(101 + row, cell, Num(100 * (level + 1) + k));
        }
    }
    for (int32_t c = 0; c < 12; ++c) {
        auto cell = static_cast<std::size_t>(c + 1);
        auto city = static_cast<Cities>(c);
        Set(69, cell, ToString(city));
        Set(82, cell, ToString(city));
        for (int32_t r = 0; r < 5; ++r)
            Set(72 + static_cast<std::size_t>(r), cell, ToString(DeliveryModel(r, city)));
        for (int32_t s = 0; s < 3; ++s)
            Set(85 + static_cast<std::size_t>(s), cell, ToString(ProducedCargo(s, city)));
    }
    for (int32_t owned = 0; owned < 20; ++owned)
        for (int32_t j = 0; j < 15; ++j)
            Set(124 + static_cast<std::size_t>(owned), static_cast<std::size_t>(j + 1),
                Num(100 * (j + 1) + owned));
}

std::string TableText::Text(const std::string& eol) const {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        for (std::size_t cell = 0; cell < lines[i].size(); ++cell) {
            if (cell > 0)
                text += '\t';
            text += lines[i][cell];
        }
        if (i + 1 < lines.size())
            text += eol;
    }
    return text;
}

EconomyTest::EconomyTest() {
    engine::prefs::OpenInMemory();
    RegisterNuvToolsTemplate();
    UseTable(table.Text());
    EXPECT_TRUE(MiniMapTrainManager::LoadBalancingData());
    for (int32_t c = 0; c < 12; ++c) {
        engine::GameObject* object = engine::CreateGameObject("Station" + Num(c));
        auto* station = object->AddComponent<CitieManager>();
        station->citie = static_cast<Cities>(c);
        for (int i = 0; i < kStages; ++i)
            station->levelStages.push_back(
                engine::CreateGameObject("Stage" + Num(i), &object->transform()));
        station->UpgradeVisualChanges();
        stations.push_back(station);
    }
    hub = engine::CreateGameObject("MiniMapMenuManager")->AddComponent<RecordingHub>();
}

// The body runs before the members are destroyed, so the holder goes while the runtime and the
// clock still exist.
EconomyTest::~EconomyTest() {
    hub->holder.reset();
    engine::Resources::UnregisterText(MiniMapTrainManager::kBalancingResource);
}

void EconomyTest::UseTable(const std::string& text) {
    engine::Resources::RegisterText(MiniMapTrainManager::kBalancingResource, text);
}

MiniMapTrainManager& EconomyTest::StartHolder() {
    // Assigning the new holder directly would build it before the old one is destroyed, leaving
    // two alive at once during construction.
    hub->holder.reset();
    hub->holder = std::make_unique<MiniMapTrainManager>();
    return *hub->holder;
}

std::vector<int> EconomyTest::ShownStages(Cities c) {
    std::vector<int> shown;
    const auto& stages = Station(c).levelStages;
    for (std::size_t i = 0; i < stages.size(); ++i)
        if (stages[i]->activeSelf())
            shown.push_back(static_cast<int>(i));
    return shown;
}

float EconomyTest::Cash() {
    return NuvTools::Billing()->GetCurrencyAmount(NuvInAppsCurrencyName::CASH);
}

}  // namespace economy_testing
