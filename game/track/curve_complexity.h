#pragma once
// The track path builder and the queries on a finished path. The builder walks the corridor of
// boundary surfaces along the track in fixed steps, casting rays against the ground and path
// collision layers; smoothing keeps only the samples where the direction turns, and the station
// zones are marked from the platform markers under "StationParkingPoints".
#include <cstdint>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "game/track/train_path_item.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace railmoor {

class CurveComplexity {
  public:
    engine::Transform* trans = nullptr;  // not used by the routines
    // Sampling step in metres, also the distance at which the walk has closed the loop.
    float offsetX = 0;
    // Height of each sample above the ground centre line.
    float offsetY = 0;
    // Upper bound of raw samples; replaced by the number produced.
    int32_t maxIterations = 0;
    int32_t pathLayer = 11;
    int32_t groundLayer = 10;
    // The raw samples of the last walk.
    TrainPath waypoints;

    // Walks the corridor from a point inside it, heading along `forward`, until it returns to
    // within offsetX of the first sample or maxIterations samples exist. The scene must provide
    // ground within 10 m above and below every step and boundary surfaces on both sides (within
    // 5 m at the start, 20 m elsewhere); a missed ray is not tested for.
    void GetPathVertexes(const engine::Vector3& position, const engine::Vector3& forward);

    // Keeps sample 0 and every sample that turns by more than `angularTolerance` degrees from the
    // last one kept, then sets distances, rotations, slopes, curvature and turning senses of the
    // kept samples, the last one closing the loop to sample 0. Fewer than three samples come
    // back unchanged.
    static TrainPath SmoothPath(const TrainPath& path, float angularTolerance);

    // Marks the station zones: children 2k and 2k + 1 of `stationPoints` are the platform ends of
    // the city whose Cities value is k. An empty path is left as it is, with an error line.
    static void DefineStations(TrainPath& path, const engine::GameObject& stationPoints);

    // Projects `point` onto the path: returns the segment index, moves `point` onto it and sets
    // `distance` to the offset from the segment's first sample. An empty path gives -1 and
    // leaves both as they are.
    static int32_t SnapToPath(const TrainPath& path, engine::Vector3& point, float& distance);

    // The sample nearest to `point` (the first of equals); -1 for an empty path.
    static int32_t ClosestTo(const engine::Vector3& point, const TrainPath& path);

    // Arc length of the planar quadratic Bezier curve from p0 to p1 with control point c.
    static float GetCurveLength(const engine::Vector2& p0, const engine::Vector2& p1,
                                const engine::Vector2& c);

    // Where the line through ps1, pe1 crosses the line through ps2, pe2. Throws
    // std::domain_error("Lines are parallel") when they do not cross.
    static engine::Vector2 LineIntersectionPoint(const engine::Vector2& ps1,
                                                 const engine::Vector2& pe1,
                                                 const engine::Vector2& ps2,
                                                 const engine::Vector2& pe2);

    // Development aid: logs "Point Count: N" and draws, through the debug lines, a 10 m mark
    // straight up at every sample and the segment itself, its station part in blue, for
    // `duration` seconds.
    static void DebugPath(const TrainPath& path, const engine::Color& color, float duration);
};

}  // namespace railmoor
