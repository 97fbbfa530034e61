/*
 * Lays out the railway map inside a given frame: a draggable content rectangle, clipped by its
 * viewport, that holds the rails, one button per station and the train pin. BuildMapView copies
 * the railway's fit into the marker first, because rails and buttons are both placed through the
 * marker's WorldToMap. The marker also receives the pin, its arrow and the last-station button,
 * while the zoom controller gets the content, the icons and the pin. Without a loaded world the
 * map has no rails or stations, but the pin, the zoom and the buttons are still built.
 */
#include <string>

#include "content/free_play/free_play_world.h"
#include "content/free_play/map_drawing.h"
#include "content/free_play/minimap_panels.h"
#include "content/ui_kit/hud_theme.h"
#include "content/ui_kit/widgets.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/menus/button_active_map.h"
#include "game/menus/map_zoom_gestures.h"
#include "game/menus/mini_map_city_button_behaviour.h"
#include "game/menus/mini_map_image_manager.h"
#include "game/menus/mini_map_menu_active_behaviour.h"
#include "game/menus/mini_map_menu_manager.h"
#include "game/menus/slider_zoom_controller_behaviour.h"
#include "toolkit/scene_names.h"

namespace railmoor {

using namespace ui_kit;
using engine::GameObject;
using engine::Vector2;

namespace {

// The map content at scale 1; the widest zoom shows it 1.7 times larger, filling the frame.
constexpr Vector2 kContentSize{900, 430};
// Kept free on each side when the path is fitted, so the line has 820 by 350 of the content's 900
// by 430.
constexpr float kMargin = 40;
constexpr float kCityButton = 64;

// The marker must already hold the fit, as the button's place is worked out here once through
// WorldToMap. Level text and gauges are left blank or hidden at this point.
GameObject* CityButton(GameObject& content, const RailwayStation& station,
                       const MiniMapMenuActiveBehaviour& marker) {
    GameObject* button =
        Element(content, "City_" + ToString(station.city), anchor::kCenter,
                marker.WorldToMap(station.convoyPoint), {kCityButton, kCityButton});
    GameObject* disc = Fill(*button, "Station");
    AddPicture(*disc, HudArt::Disc, theme::kText);
    GameObject* badge = Element(*button, "Level", anchor::kTopRight, {14, 14}, {36, 36});
    AddPicture(*badge, HudArt::IconStar, theme::kText)->raycastTarget = false;
    AddLabel(*Fill(*badge, "LevelText"), "", 20, theme::kPanelDeep);
    for (int slot = 0; slot < kProductionSlots; ++slot) {
        // Slot 1 sits under the middle of the button: slots 0, 1 and 2 land at x -38, 0 and 38,
        // which leaves 4 units between gauges 34 wide.
        const Vector2 at{static_cast<float>(slot - 1) * 38.0f, -46};
        GameObject* gauge =
            Element(*button, "Gauge" + std::to_string(slot), anchor::kBottom, at, {34, 34});
        engine::Image* fill = AddPicture(*gauge, HudArt::Disc, theme::kGreen);
        // A filled image can be drawn in part, so the green disc can rise from the bottom like a
        // level. It ignores raycasts, so it does not itself catch presses below the station's
        // disc.
        fill->type = engine::Image::Type::Filled;
        fill->fillMethod = engine::Image::FillMethod::Vertical;
        fill->raycastTarget = false;
        AddPicture(*Element(*gauge, "Icon", anchor::kCenter, {}, {24, 24}), HudArt::IconPlus,
                   theme::kText)
            ->raycastTarget = false;
        gauge->SetActive(false);
    }
    AddLabel(*Element(*button, "Name", anchor::kBottom, {0, -30}, {260, 30}), Label(station.city),
             theme::kSmallSize - 4, theme::kText);
    // Child 0 is the Station disc because it was created first. A child added ahead of it would
    // become the graphic that shows the press instead.
    auto* press = button->AddComponent<engine::Button>();
    press->targetGraphic =
        button->transform().GetChild(0)->gameObject().GetComponent<engine::Image>();
    button->AddComponent<CityButtonBehaviour>()->city = station.city;
    return button;
}

// No picture of the pin takes raycasts, so a station underneath it can still be pressed. The pin
// starts at the centre of the content, and the marker keeps its rectangle and the arrow's to move
// and turn them.
GameObject* TrainPin(GameObject& content, MiniMapMenuActiveBehaviour& marker) {
    GameObject* pin = Element(content, "TrainPin", anchor::kCenter, {}, {30, 30});
    AddPicture(*Element(*pin, "Halo", anchor::kCenter, {}, {60, 60}), HudArt::Glow, theme::kGold)
        ->raycastTarget = false;
    AddPicture(*pin, HudArt::Disc, theme::kGold)->raycastTarget = false;
    GameObject* arrow = Element(*pin, "Arrow", anchor::kCenter, {}, {24, 24});
    AddPicture(*arrow, HudArt::IconArrowRight, theme::kPanelDeep)->raycastTarget = false;
    marker.playerPin = &Rect(*pin);
    marker.arrow = &Rect(*arrow);
    return pin;
}

// The press is sent to `target` as a named message, so a component on that object has to answer to
// `method`.
engine::Button* ZoomButton(GameObject& map, const std::string& name, float y, HudArt icon,
                           GameObject& target, const char* method) {
    IconButtonParts parts =
        IconButton(map, name, anchor::kRight, {-30, y}, theme::kTouchTarget, icon, theme::kBlue);
    auto* button = parts.object->AddComponent<engine::Button>();
    button->targetGraphic = parts.face;
    button->onClick.AddMessage(&target, method);
    return button;
}

}  // namespace

// The frame and the hub's object must exist already; the caller gets the zoom controller to wire
// up further.
SliderZoomControllerBehaviour* BuildMapView(GameObject& map, MiniMapMenuManager& hub) {
    auto* marker = hub.gameObject().AddComponent<MiniMapMenuActiveBehaviour>();
    GameObject* view = Element(map, "MapViewport", anchor::kStretch, {}, {});
    Rect(*view).Stretch(30, 30, 150, 110);
    AddFlat(*view, {0.16f, 0.27f, 0.2f, 0.95f});
    view->AddComponent<engine::RectMask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // Unrestricted movement does not pull the content back at the viewport's edges, so a station
    // near the rim can be dragged to the middle.
    scroll->movementType = engine::ScrollRect::MovementType::Unrestricted;
    // The wheel zooms the map (MapZoomGestures) instead of scrolling it.
    scroll->scrollSensitivity = 0;
    GameObject* content = Element(*view, "MapContent", anchor::kCenter, {}, kContentSize);
    scroll->content = &Rect(*content);
    scroll->viewport = &Rect(*view);

    auto* images = map.AddComponent<ImageMiniMapManager>();
    FillMinimapIcons(*images);
    std::shared_ptr<const FreePlayWorld> world = PackagedFreePlayWorld();
    if (world) {
        // With no fit the marker keeps the multiplier and sum it was created with, and the rails
        // below use those.
        if (std::optional<MapFit> fit = FitMapToRailway(world->path, kContentSize, kMargin)) {
            marker->multiplier = fit->multiplier;
            marker->sum = fit->sum;
        }
        // The lambda holds the marker's pointer and reads its fit when called, so the fit has to
        // be stored before this call.
        DrawRails(*content, world->path, marker->multiplier,
                  [marker](const engine::Vector3& at) { return marker->WorldToMap(at); });
        for (const RailwayStation& station : world->world.layout.stations)
            images->_cityButtons.push_back(CityButton(*content, station, *marker));
    }
    // Created after the rails and the stations, which makes it a later sibling that is drawn on
    // top of them.
    GameObject* pin = TrainPin(*content, *marker);

    auto* zoom = map.AddComponent<SliderZoomControllerBehaviour>();
    zoom->content = &Rect(*content);
    zoom->imageManager = images;
    zoom->trainIcon = &Rect(*pin);
    // Both zoom messages go to `map`, the object that carries the zoom controller added above. The
    // two buttons sit 70 units above and below the middle of the right edge.
    zoom->buttonZoomIn =
        ZoomButton(map, "ButtonZoomIn", 70, HudArt::IconPlus, map, messages::kZoomIn);
    zoom->buttonZoomOut =
        ZoomButton(map, "ButtonZoomOut", -70, HudArt::IconArrowLeft, map, messages::kZoomOut);
    auto* gestures = map.AddComponent<MapZoomGestures>();
    gestures->zoom = zoom;
    gestures->viewport = &Rect(*view);

    PillButtonParts last =
        PillButton(map, "ButtonLastStation", anchor::kBottomLeft, {30, 24}, {400, 84},
                   "LAST STATION", theme::kOrange, HudArt::IconArrowLeft);
    // The button is its own message target, so the component that answers the press sits on the
    // same object. It starts hidden, and the marker holds it to show it later.
    last.object->AddComponent<ButtonActiveMap>();
    last.button->onClick.AddMessage(last.object, messages::kReturnToLastStation);
    last.object->SetActive(false);
    marker->lastStationButton = last.object;
    return zoom;
}

}  // namespace railmoor
