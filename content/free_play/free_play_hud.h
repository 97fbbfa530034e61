#pragma once
// The free-play scene's canvases, laid out on the 1920 x 1080 reference with their edges
// anchored, so that they fit a phone held sideways as well as a desktop window:
// - the station HUD: cash and fuel at the top left, the map button at the top right, the train
//   carousel with the wagon slot panel along the bottom, and the departure button with its
//   signal lamps at the bottom right;
// - the driving HUD: the throttle lever under the left thumb, the brake lever and safe brake
//   under the right, horn, bell, light, mail hook and camera buttons, and the speedometer and
//   power gauge in the middle;
// - "ControlCanvas", the minimap menu's canvas, with the message box and the station detail
//   panel;
// - the overlay with the money notice and the fade image in front of everything.
namespace engine {
class GameObject;
class Image;
class Scene;
}  // namespace engine

namespace railmoor {

class DeppartButton;
class MiniMapMenuManager;

struct StationHud {
    engine::GameObject* canvas = nullptr;  // the station HUD's root
    DeppartButton* departure = nullptr;
    engine::GameObject* trainScroll = nullptr;
    engine::GameObject* trainScrollContent = nullptr;
    engine::GameObject* wagonAttachedPanel = nullptr;
    engine::GameObject* miniMapButton = nullptr;
    engine::GameObject* wagonSelectionPanel = nullptr;
};

struct DrivingHud {
    engine::GameObject* root = nullptr;  // its first child's first child holds the controls
    engine::GameObject* pauseButton = nullptr;
};

struct Overlay {
    engine::Image* fade = nullptr;
};

StationHud BuildStationHud(engine::Scene& scene);
// The direction arrows (ButtonRotateTrain) and the station chooser (ButtonChangeStation) in the
// station HUD's right-hand group, shown only while the convoy stands at a station.
void BuildStationRoutePanel(engine::GameObject& group);
DrivingHud BuildDrivingHud(engine::Scene& scene);
// The canvas, its message box and the station detail panel, with the hub's components on it.
MiniMapMenuManager* BuildControlCanvas(engine::Scene& scene);
Overlay BuildOverlay(engine::Scene& scene);
// A DEPART button in the station detail panel's footer, doing what the station HUD's does; the
// HUD's own stays hidden while the panel is open, so nothing sticks out of the panel.
void PutDepartureInDetailPanel(DeppartButton& departure, MiniMapMenuManager& hub);
// The wagon list of the station HUD's drop-down; its logic goes on the station menu hub's object.
void BuildWagonShop(const StationHud& hud, engine::GameObject& controller);

}  // namespace railmoor
