#pragma once
// The mission menu's canvas on the 1920 x 1080 reference: FREE PLAY at the top left, the chosen
// train's name at the top, fuel and quit at the top right, the travel planner above the train
// carousel along the bottom, and DEPART NOW at the bottom right. Object names are stable, for
// the tests and the autopilot:
//   "MissionMenuCanvas/MenuUI/ButtonFreePlay", ".../ButtonFuel", ".../ButtonQuit",
//   ".../TravelPlanner/ButtonPreviousRoute", ".../TravelPlanner/ButtonNextRoute",
//   ".../DepartNowButton", ".../TrainStrip/TrainScroll/Viewport/TrainScrollContent/<train key>",
//   ".../FuelOffer/ButtonClose".
namespace engine {
class Scene;
}

namespace railmoor {

class MainMenuController;

// Builds the canvas and fills the controller's fields with its parts; the controller's own
// methods are the buttons' targets.
void BuildMissionMenuUi(engine::Scene& scene, MainMenuController& controller);

}  // namespace railmoor
