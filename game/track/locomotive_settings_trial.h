#pragma once
// Drives a model's full convoy through a stretch of the track path at a held speed, with the
// real locomotive and wagon steps, to find out whether a curve tips it: how the per-model roll
// settings are tuned and checked. Needs a running engine::Runtime; builds its own scene objects.
#include <cstdint>
#include <vector>

#include "game/data/train.h"
#include "game/track/locomotive_settings.h"
#include "game/track/train_path_item.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace railmoor {

class TrainJoint;
class VortTrainEngine;

// A stretch of the path by arc length from sample 0, `from` < `to`; `to` may run past the loop's
// length when the stretch crosses sample 0.
struct TrackStretch {
    float from = 0;
    float to = 0;
};

class CurveTrial {
  public:
    // Centre spacing of the cars behind the locomotive: a 13.6 m body plus the coupling gap; the
    // tender car is shorter.
    static constexpr float kCarSpacing = 14;
    static constexpr float kTenderSpacing = 10;
    // Straight-on run before the stretch, so that the roll starts from rest, and run after it.
    static constexpr float kRunIn = 150;
    static constexpr float kRunOut = 30;

    CurveTrial(const TrainPath& path, Train::TrainModels model, const LocomotiveSettings& settings);
    ~CurveTrial();
    CurveTrial(const CurveTrial&) = delete;
    CurveTrial& operator=(const CurveTrial&) = delete;

    // True when the convoy, held at `speed` (m/s, > 0) running in `direction`, tips anywhere
    // until its last car has left the stretch.
    bool Tips(const TrackStretch& stretch, float speed, int32_t direction);
    // The highest speed in [low, high] up to which every speed takes the stretch, to within
    // `resolution`; `low` when even that tips, `high` when nothing up to it does.
    float SafeSpeed(const TrackStretch& stretch, int32_t direction, float low, float high,
                    float resolution);

    float loopLength() const { return starts_.back(); }
    const LocomotiveSettings& settings() const { return settings_; }
    void SetStability(float stability);

  private:
    // Puts a vehicle at an arc position facing `direction`, upright and without roll.
    void Place(TrainJoint* wagon, float arc, int32_t direction);
    void HoldSpeed(float speed);

    const TrainPath& path_;
    LocomotiveSettings settings_;
    std::vector<float> starts_;  // arc length at each sample, and the loop's length last
    engine::GameObject* root_ = nullptr;
    engine::GameObject* locomotive_ = nullptr;
    VortTrainEngine* engine_ = nullptr;
    std::vector<float> offsets_;  // each car's arc distance behind the locomotive
    bool tipped_ = false;
};

}  // namespace railmoor
