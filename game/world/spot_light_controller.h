#pragma once
// The stations' floodlights. Below the controller stand the spotlight places (`CityPoints`), two
// per station: place 2k lights the station for a convoy running against the path (direction
// -1), place 2k + 1 for one running along it (+1). At each departure the places of the convoy's
// direction get their spotlight (made once from the template, then only switched), the others go
// dark; the lamps shine only at night.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "toolkit/scene_names.h"

namespace engine {
class GameObject;
}

namespace railmoor {

// A spotlight's place at a station.
class CityPoints : public engine::Component {
  public:
    bool WantsFixedUpdate() const override { return false; }
};

class SpotLightController : public engine::Component {
  public:
    // The spotlight's object template; its child "Lamp" holds what shines.
    static constexpr const char* kLampName = names::kLamp;

    std::string spotlightTemplate;
    // The places taken by the last departure.
    std::vector<engine::GameObject*> stationPoints;

    // Whether place `index` has a spotlight for a convoy running in `direction` (0: none).
    static bool Taken(size_t index, int32_t direction);
    // Dark from 19:00 to 6:00.
    static bool IsNightHour(float hour);

    // The departure: the spotlights follow the scene's locomotive's direction.
    void GetStationSpotPoints();
    void SetNight(bool night);
    bool night() const { return night_; }
    // Night follows the scene's day cycle, when there is one.
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    void Show();

    int32_t direction_ = 0;
    bool night_ = false;
    // One per place, in place order, made when first taken; children of this object.
    std::vector<engine::GameObject*> spots_;
};

}  // namespace railmoor
