#pragma once
// The free-play scene's side of advertising: the rewarded-video offers (the fuel panel's
// "+1 fuel", a cash offer behind the cash panel's plus button), the banner kept clear of the
// HUDs, and the line the house films fly along.
#include "content/free_play/free_play_hud.h"

namespace engine {
class Scene;
}

namespace railmoor {

class TrackLine;

void BuildRewardOffers(engine::Scene& scene, const StationHud& station, const DrivingHud& driving);
void SetHouseFilmRoute(const TrackLine& line);

}  // namespace railmoor
