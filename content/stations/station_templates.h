#pragma once
// The station templates, one per region: "Stations/Station_desert", "Stations/Station_florest"
// and "Stations/Station_snow". Each holds the always-there platform and forecourt, its building
// stages "Stage00" .. "Stage10" and the "ConvoyPoint", with a CitieManager that shows the stages
// by the city's level. The track runs along the station's +z through its origin; the platform
// and buildings stand on its +x side.
#include <string>

#include "game/data/cities.h"
#include "game/data/weather_names.h"

namespace engine {
class GameObject;
class Transform;
struct Vector3;
struct Quaternion;
}  // namespace engine

namespace railmoor {

class CitieManager;

namespace stations {

std::string StationTemplatePath(CityAnbient region);

void BuildStation(engine::GameObject& root, CityAnbient region);
void RegisterStationTemplates();

// A station of `region` for `city`, placed at rail-top height on the track with its +z along
// the line: instantiates the template and sets the manager's city.
CitieManager& AddStation(Cities city, CityAnbient region, const engine::Vector3& position,
                         const engine::Quaternion& rotation, engine::Transform* parent = nullptr);

}  // namespace stations
}  // namespace railmoor
