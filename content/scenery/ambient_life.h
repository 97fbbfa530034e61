#pragma once
// The people and road traffic of a station town, from small reusable pieces: figure and
// vehicle templates under "Ambient/", a waypoint loop built from a list of points, and
// followers spread evenly round a loop.
#include <span>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "game/data/weather_names.h"

namespace engine {
class Transform;
}

namespace railmoor {

class NPCPath;

namespace scenery {

// A point of a loop in its parent's frame; a pause of more than 0 s makes it a pause point.
struct LoopPoint {
    engine::Vector3 position;
    float pause = 0;
};

std::vector<std::string> AmbientTemplatePaths();
void RegisterAmbientTemplates();

// A closed loop of waypoints under `parent`, in the order given.
NPCPath& AddLoop(engine::Transform& parent, const std::string& name,
                 std::span<const LoopPoint> points);

struct FollowerSpec {
    std::string templatePath;
    float speed = 1;
    bool reverse = false;
    float along = 0;  // where round the loop it starts, 0..1 of the loop's length
};
// An instance of the template under the loop's parent, standing on the loop at `along` and
// heading for the next point its way round.
void AddFollower(NPCPath& loop, const FollowerSpec& spec);

// People walking the platform and cars and a truck driving the road behind the forecourt of
// the station whose frame is `station` (the track along +z, the platform on +x).
void AddTownLife(engine::Transform& station, CityAnbient region, unsigned seed);

}  // namespace scenery
}  // namespace railmoor
