/*
 * Switches the floodlights from two inputs: the locomotive's direction, read when
 * GetStationSpotPoints is called, and the hour, read from the sky on each update. Both lead to
 * Show, which activates the spotlights of the current direction and their lamps at night.
 */
#include "game/world/spot_light_controller.h"

#include "engine/core/game_object.h"
#include "engine/resources/templates.h"
#include "engine/sky/sky.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

namespace {

// Dusk is the larger number, so the span runs across midnight.
constexpr float kDusk = 19, kDawn = 6;

std::vector<CityPoints*> Places(engine::GameObject& root) {
    return root.GetComponentsInChildren<CityPoints>(true);
}

}  // namespace

// Direction 0 matches neither case, so without a locomotive no place is taken.
bool SpotLightController::Taken(size_t index, int32_t direction) {
    return (direction == -1 && index % 2 == 0) || (direction == 1 && index % 2 == 1);
}

bool SpotLightController::IsNightHour(float hour) {
    return engine::HourInSpan(hour, kDusk, kDawn);
}

void SpotLightController::GetStationSpotPoints() {
    auto* locomotive = engine::FindObjectOfType<VortTrainEngine>();
    direction_ = locomotive ? locomotive->movementDirection : 0;
    const std::vector<CityPoints*> places = Places(gameObject());
    // Spotlights are matched to places by index, so the order of the places must stay the same
    // between departures.
    spots_.resize(places.size(), nullptr);
    stationPoints.clear();
    for (size_t i = 0; i < places.size(); ++i) {
        if (!Taken(i, direction_))
            continue;
        stationPoints.push_back(&places[i]->gameObject());
        // The place is listed in stationPoints even when it gets no new spotlight.
        if (spots_[i] || spotlightTemplate.empty())
            continue;
        spots_[i] = engine::Templates::Instantiate(spotlightTemplate, &transform());
        if (!spots_[i])
            continue;
        engine::Transform& spot = spots_[i]->transform();
        spot.SetLocalScale(engine::Vector3::one);
        spot.SetPosition(places[i]->transform().position());
        spot.SetRotation(places[i]->transform().rotation());
    }
    Show();
}

void SpotLightController::Update() {
    if (const auto* sky = engine::FindObjectOfType<engine::Sky>())
        SetNight(IsNightHour(sky->Hour()));
}

void SpotLightController::SetNight(bool night) {
    // Update calls this constantly, so Show runs only on a change.
    if (night == night_)
        return;
    night_ = night;
    Show();
}

void SpotLightController::Show() {
    for (size_t i = 0; i < spots_.size(); ++i) {
        if (!spots_[i])
            continue;
        spots_[i]->SetActive(Taken(i, direction_));
        if (engine::Transform* lamp = spots_[i]->transform().Find(kLampName))
            lamp->gameObject().SetActive(night_);
    }
}

}  // namespace railmoor
