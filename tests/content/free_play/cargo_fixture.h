#pragma once
// The real game with a seeded convoy: the VORTAN (a tender car, then twenty wagon slots) stands
// at New York, the economy's clock is held still unless a test moves it, and the station detail
// panel is worked by taps on its cards as a player's finger would.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/economy/city.h"
#include "game/economy/convoy_manager.h"
#include "game/economy/economy_clock.h"
#include "game/economy/mini_map_train_manager.h"
#include "game/menus/card_delivery_behaviour.h"
#include "game/menus/card_production_behaviour.h"
#include "game/menus/deppart_button.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/mini_map_detail_show_behaviour.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game_fixture.h"
#include "toolkit/pref_keys.h"

namespace free_play_testing {

class CargoTest : public GameTest {
  protected:
    // On a store file, so the tests see what reaches the disk and how often.
    CargoTest() {
        std::filesystem::remove_all(folder);
        engine::prefs::Open(folder / "prefs.sqlite");
        economy_clock::Set([this] { return clockNow; });
    }
    ~CargoTest() override {
        economy_clock::Set({});
        engine::prefs::OpenInMemory();
        std::filesystem::remove_all(folder);
    }

    // Starts the game with these wagons in the VORTAN's first slots.
    void StartWith(const std::vector<Wagon>& slots) {
        ConvoyManager convoys;
        convoys.SelectedTrainIndex = static_cast<int32_t>(Train::TrainModels::VORTAN);
        std::vector<Wagon>& list = convoys.SelectedTrain().WagonAttachedList;
        for (size_t s = 0; s < slots.size(); ++s)
            list[s] = slots[s];
        engine::prefs::SetString(keys::kConvoyManager, convoys.ToJson());
        engine::prefs::SetString(keys::kLastConvoy, "VORTAN");
        StartGame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime.Frame(kFrame);
    }

    MiniMapMenuManager& Hub() { return *engine::FindObjectOfType<MiniMapMenuManager>(); }
    MiniMapDetailShowBehaviour& Detail() {
        return *engine::FindObjectOfType<MiniMapDetailShowBehaviour>();
    }
    City& Economy(Cities city) { return *Hub().trainManager->FindCity(city); }
    // The city raised by `levels` free upgrades. The first-upgrade message is taken as seen: a
    // message box would hold the menu's canvas open.
    City& Upgraded(Cities city, int levels) {
        engine::prefs::SetInt(keys::AchievementKey(keys::kAchievementUpgrade), 1);
        City& owned = Economy(city);
        for (int i = 0; i < levels; ++i)
            owned.Upgrade();
        return owned;
    }
    std::vector<Wagon>& Slots() {
        return engine::FindObjectOfType<MenuController>()->SpawnedTrain().WagonAttachedList;
    }
    DeppartButton& Departure() { return *engine::FindObjectOfType<DeppartButton>(true); }
    static float Cash() { return MiniMapTrainManager::VirtualMoney(); }

    // The station view of `city`, as the station stop opens it.
    void OpenStation(Cities city) {
        if (Hub().isInStation)
            Hub().OnMiniMapDetailShowOutside(city);
        Hub().OnMiniMapDetailShowOutside(city);
        Frames(2);
    }
    // Brings a tab of the detail panel forward with a tap.
    void ShowTab(const std::string& toggle) {
        Tap(Detail().statusPanel->transform().Find(toggle)->gameObject());
        Frames(1);
    }
    template <typename Card>
    Card& CardOf(engine::RectTransform* content, int child) {
        return *content->transform().GetChild(child)->gameObject().GetComponent<Card>();
    }
    CardProductionBehaviour& ProductionCard(int slot) {
        return CardOf<CardProductionBehaviour>(Detail().productContent, slot);
    }
    CardDeliveryBehaviour& DeliveryCard(int card) {
        return CardOf<CardDeliveryBehaviour>(Detail().deliveryContent, card);
    }
    static std::string Text(const engine::Component& card, const std::string& child) {
        engine::Transform* found = card.transform().Find(child);
        EXPECT_NE(found, nullptr) << child;
        auto* text = found ? found->gameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "";
    }
    static std::string LockedText(const engine::Component& card) {
        engine::Transform* locked = card.transform().Find("Locked");
        if (!locked || !locked->gameObject().activeSelf())
            return "";
        return locked->GetChild(0)->gameObject().GetComponent<engine::Text>()->text;
    }
    // A press and release over the middle of the object, as a finger would.
    void Tap(engine::GameObject& target) {
        engine::Vector2 at = engine::RectTransform::Of(target).ScreenBounds().center();
        engine::EventSystem::PointerDown(7, at);
        engine::EventSystem::PointerUp(7, at);
        Frames(1);
    }
    void Load(int slot) { Tap(ProductionCard(slot).button->gameObject()); }
    void Deliver(int card) { Tap(DeliveryCard(card).button->gameObject()); }

    // The stored convoy status, read back from the store.
    static std::vector<Wagon> StoredSlots() {
        auto stored = ConvoyManager::FromJson(engine::prefs::GetString(keys::kConvoyManager));
        EXPECT_TRUE(stored.has_value());
        return stored ? stored->SelectedTrain().WagonAttachedList : std::vector<Wagon>{};
    }

    LocalTime clockNow = economy_clock::DeviceNow();
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("railmoor_cargo_" + std::to_string(::getpid()));
};

}  // namespace free_play_testing
