/*
 * Builds the pause canvas once, when the scene is set up, and leaves its map hidden. The
 * NuvMinimapPause component on the canvas is what the parts share: the builder fits its multiplier
 * and sum to the railway's path, then the rails and station marks are placed through its
 * WorldToMap, so the fit has to come before both. The helpers hand the component the images and
 * rects it works on, and the buttons and the back key reach it by messages sent to the canvas.
 */
#include "content/mission_menu/pause_map.h"

#include <string>

#include "content/free_play/free_play_world.h"
#include "content/free_play/map_drawing.h"
#include "content/settings/settings_screen_ui.h"
#include "content/start/game_scenes.h"
#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "game/data/mission_config.h"
#include "game/data/station_names.h"
#include "game/menus/device_back_button.h"
#include "game/menus/nuv_minimap_pause.h"
#include "toolkit/scene_names.h"

namespace railmoor {

using namespace ui_kit;
using engine::GameObject;
using engine::Vector2;

namespace {

// Across the panel, 960 for the map, 420 for the buttons and 40 at either side leave 40 of the
// 1500 between map and buttons.
constexpr Vector2 kPanelSize{1500, 880};
constexpr Vector2 kMapSize{960, 700};
constexpr float kMapMargin = 50;

void Stations(GameObject& content, NuvMinimapPause& pause, const FreePlayWorld& world) {
    // One slot per mission station, filled below by enum value rather than by layout order. A slot
    // whose name matches no station in the layout stays null, and a layout station the enum does
    // not know still gets its mark on the map.
    pause.stationMarks.assign(static_cast<size_t>(kMissionStationCount), nullptr);
    pause.stopColour = theme::kGold;
    pause.passColour = theme::kSteel;
    pause.otherColour = {1, 1, 1, 0.55f};
    for (const RailwayStation& station : world.world.layout.stations) {
        GameObject* mark = Element(content, "Station_" + ToString(station.city), anchor::kCenter,
                                   pause.WorldToMap(station.convoyPoint), {30, 30});
        engine::Image* disc = AddPicture(*mark, HudArt::Disc, pause.otherColour);
        disc->raycastTarget = false;
        AddLabel(*Element(*mark, "Name", anchor::kBottom, {0, -32}, {240, 30}), Label(station.city),
                 theme::kSmallSize - 6, theme::kText);
        // The mission mode numbers its stations by name.
        if (std::optional<StationRealNames> number =
                ParseEnum<StationRealNames>(ToString(station.city)))
            pause.stationMarks[static_cast<size_t>(*number)] = disc;
    }
}

// The halo and the arrow are children of the pin, so moving the pin carries both, while the arrow
// can turn without turning the rest.
void TrainPin(GameObject& content, NuvMinimapPause& pause) {
    GameObject* pin = Element(content, "TrainPin", anchor::kCenter, {}, {34, 34});
    AddPicture(*Element(*pin, "Halo", anchor::kCenter, {}, {70, 70}), HudArt::Glow, theme::kGold)
        ->raycastTarget = false;
    AddPicture(*pin, HudArt::Disc, theme::kGold)->raycastTarget = false;
    GameObject* arrow = Element(*pin, "Arrow", anchor::kCenter, {}, {26, 26});
    AddPicture(*arrow, HudArt::IconArrowRight, theme::kPanelDeep)->raycastTarget = false;
    // Plain pointers: the scene's objects own the rects, and the component only refers to them.
    pause.playerPin = &Rect(*pin);
    pause.arrow = &Rect(*arrow);
}

void Buttons(GameObject& panel, NuvMinimapPause& pause) {
    struct Choice {
        const char* name;
        const char* text;
        engine::Color colour;
        HudArt icon;
        const char* method;
        float y;
    };
    // The centres lie 140 apart and each button is 100 high, which leaves a gap of 40.
    for (const Choice& c : {Choice{"ButtonResume", "RESUME", theme::kGreen, HudArt::IconResume,
                                   messages::kResumeGame, 70},
                            Choice{"ButtonQuitToMenu", "MISSION MENU", theme::kRed,
                                   HudArt::IconClose, messages::kQuitToMainMenu, -70}}) {
        PillButtonParts button = PillButton(panel, c.name, anchor::kRight, {-40, c.y}, {420, 100},
                                            c.text, c.colour, c.icon);
        button.button->onClick.AddMessage(&pause.gameObject(), c.method);
    }
}

}  // namespace

NuvMinimapPause* BuildMissionPauseMap(engine::Scene& scene, const FreePlayWorld* world) {
    GameObject& canvas = MakeCanvas(scene, "MissionPauseCanvas", 40)->gameObject();
    GameObject* map = Fill(canvas, "PauseMap");
    AddFlat(*map, {0, 0, 0, 0.55f});
    GameObject* panel = Panel(*map, "MapPanel", anchor::kCenter, {}, kPanelSize, theme::kPanelDeep);
    AddLabel(*Element(*panel, "Title", anchor::kTopLeft, {40, -24}, {600, 60}), "PAUSED",
             theme::kTitleSize, theme::kGold, engine::TextAnchor::MiddleLeft);
    GameObject* frame = Element(*panel, "MapFrame", anchor::kLeft, {40, -30}, kMapSize);
    AddFlat(*frame, {0.16f, 0.27f, 0.2f, 0.95f});
    // Cuts off whatever reaches past the 960 x 700 frame, such as the name under a station near
    // the edge.
    frame->AddComponent<engine::RectMask>();
    GameObject* content = Element(*frame, "MapContent", anchor::kCenter, {}, kMapSize);
    // On the canvas, which stays active, so the pause button's message finds it.
    auto* pause = canvas.AddComponent<NuvMinimapPause>();
    pause->pauseMap = map;
    pause->menuScene = std::string(kMissionMenuSceneName);
    // The railway is wider than a 2500 m square, so the map is fitted to the line itself.
    if (world) {
        // When no fit can be made the component keeps the multiplier and sum it was created with,
        // and the line is still drawn with those.
        if (std::optional<MapFit> fit = FitMapToRailway(world->path, kMapSize, kMapMargin)) {
            pause->multiplier = fit->multiplier;
            pause->sum = fit->sum;
        }
        DrawRails(*content, world->path, pause->multiplier,
                  [pause](const engine::Vector3& at) { return pause->WorldToMap(at); });
        Stations(*content, *pause, *world);
    }
    // Built with or without a railway, so playerPin and arrow are set even when the world is null.
    TrainPin(*content, *pause);
    Buttons(*panel, *pause);
    // The same settings screen as free play's, from a gear in the panel's corner.
    AddGearButton(*panel, anchor::kTopRight, {-32, -24}, 100, *BuildSettingsScreen(scene));
    // Only the map below the canvas is switched off; the component and the back button stay on the
    // active canvas.
    map->SetActive(false);
    auto* back = canvas.AddComponent<DeviceBackButton>();
    back->targetObject = &canvas;
    back->functionTarget = messages::kOnBackKey;
    return pause;
}

}  // namespace railmoor
