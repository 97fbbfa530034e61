#pragma once
// The mission scene's pause map, on a canvas of its own above the driving HUD: the railway with
// its stations and the train's marker, RESUME and MISSION MENU, and the settings gear. Hidden until
// `PauseGame` (the scene's pause button sends it to "MissionPauseCanvas"; the back key pauses and
// resumes, or closes the settings screen first). Names:
//   "MissionPauseCanvas/PauseMap/MapPanel/ButtonResume", ".../ButtonQuitToMenu",
//   ".../ButtonSettings",
//   ".../MapFrame/MapContent/TrainPin".
namespace engine {
class Scene;
}

namespace railmoor {

struct FreePlayWorld;
class NuvMinimapPause;

// `world` may be null (a world that failed to load): the map then shows no line.
NuvMinimapPause* BuildMissionPauseMap(engine::Scene& scene, const FreePlayWorld* world);

}  // namespace railmoor
