#pragma once
// The minimap menu of the free-play scene on a 1920 x 1080 screen: the hub with its canvas, the
// map scroll, the message panel (a box sliding between y 200 hidden and y -100 shown), the
// station detail panel with its three tabs, the level icon set, and the station menu's hub and
// canvas with the last-station button. The economy runs on the packaged balancing table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/menus/main_menu_manager.h"
#include "game/menus/mini_map_detail_show_behaviour.h"
#include "game/menus/mini_map_image_manager.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/mini_map_no_money_bhehaviour.h"

namespace minimap_testing {

using namespace railmoor;

class MiniMapTest : public ::testing::Test {
  protected:
    static constexpr float kHidden = 200;
    static constexpr float kShown = -100;

    MiniMapTest();
    ~MiniMapTest() override;

    void Frames(int count, double dt);
    // A button of the map for `city`, with a CityButtonBehaviour.
    engine::GameObject* CityButton(Cities city, engine::Vector2 at);
    static void Click(engine::GameObject& element);
    // The owned city, raised to `level` by paid-free upgrades.
    City& Own(Cities city, int level);
    // The price of the upgrade to `level` as the packaged table's text has it.
    static std::string TableUpgradePrice(int level, Cities city);
    // Names of the tab scroll views that are shown, and of the toggles that are on.
    std::vector<std::string> ShownViews() const;
    std::vector<std::string> TogglesOn() const;
    float BoxY() const { return messages->messageBox->anchoredPosition().y; }

    engine::Runtime runtime;
    engine::Canvas* canvas = nullptr;
    engine::GameObject* mapScroll = nullptr;
    engine::GameObject* miniMap = nullptr;
    MiniMapMenuManager* hub = nullptr;
    MiniMapNoMoneyBhehaviour* messages = nullptr;
    MiniMapDetailShowBehaviour* detail = nullptr;
    ImageMiniMapManager* icons = nullptr;
    engine::AudioSource* cashSound = nullptr;
    MainMenuManager* stationMenu = nullptr;
    engine::GameObject* lastStationButton = nullptr;
    engine::GameObject* statusPanel = nullptr;
    engine::RectTransform* deliveryContent = nullptr;
    engine::RectTransform* upgradeContent = nullptr;
    // Market updates asked for (the hub's UpdateStatusEvent).
    int marketUpdates = 0;

  private:
    void BuildMenu();
    void BuildMessagePanel(engine::GameObject& hubObject);
    void BuildDetail(engine::GameObject& hubObject);
    void BuildStationMenu();
    engine::GameObject* Tab(const std::string& toggle, const std::string& view);
};

}  // namespace minimap_testing
