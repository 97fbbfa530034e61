/*
 * Fills the engine's template registry by calling each content group's own registration function
 * in turn, keeping no state itself.
 */
#include "content/register_content.h"

#include "content/cargo/cargo_templates.h"
#include "content/missions/mission_templates.h"
#include "content/scenery/ambient_life.h"
#include "content/scenery/scenery_catalogue.h"
#include "content/scenery/town_buildings.h"
#include "content/scenery/weather_effects.h"
#include "content/stations/station_templates.h"
#include "content/vehicles/locomotive_templates.h"
#include "content/vehicles/wagon_templates.h"

namespace railmoor {

void RegisterContent() {
    vehicles::RegisterLocomotiveTemplates();
    vehicles::RegisterWagonTemplates();
    stations::RegisterStationTemplates();
    scenery::RegisterSceneryTemplates();
    scenery::RegisterTownBuildingTemplates();
    // Five people, four cars and a truck under "Ambient/"; AddFollower instantiates them by path,
    // so this must run before AddTownLife.
    scenery::RegisterAmbientTemplates();
    scenery::RegisterWeatherEffectTemplates();
    cargo::RegisterCargoTemplates();
    missions::RegisterMissionTemplates();
}

}  // namespace railmoor
