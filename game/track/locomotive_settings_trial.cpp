/*
 * Finds how fast a model can take a stretch of track by driving an actual locomotive and its
 * wagons over it, stepped by hand instead of by the running game. The constructor builds the
 * convoy once; each run then places it ahead of the stretch, holds its speed constant and watches
 * whether the locomotive reports a dropped convoy. That report arrives through a callback that
 * sets `tipped_`, which ends the run. SafeSpeed repeats such runs at different speeds to close in
 * on the limit.
 */
#include "game/track/locomotive_settings_trial.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

using engine::Quaternion;
using engine::Vector3;

CurveTrial::CurveTrial(const TrainPath& path, Train::TrainModels model,
                       const LocomotiveSettings& settings)
    : path_(path), settings_(settings) {
    // Holds the arc length at which each segment starts, plus the total as a final entry: segments
    // of 10, 20 and 30 m give 0, 10, 30, 60.
    starts_.reserve(path.size() + 1);
    float arc = 0;
    for (const TrainPathItem& item : path) {
        starts_.push_back(arc);
        arc += item.distance;
    }
    starts_.push_back(arc);

    // Like a spawned convoy: the locomotive and the cars side by side under one root.
    root_ = engine::CreateGameObject("Trial convoy");
    locomotive_ = engine::CreateGameObject("Trial locomotive", &root_->transform());
    engine_ = locomotive_->AddComponent<VortTrainEngine>();
    ApplySettings(settings_, *engine_);
    // Power and traction stay where HoldSpeed puts them.
    engine_->potencyIncrease = 0;
    engine_->waypoints = &path_;
    // The callback captures this object, so the trial must stay at its address for as long as the
    // engine exists; the destructor destroys the convoy.
    engine_->onDropConvoy = [this](VortTrainEngine&, engine::GameObject&) { tipped_ = true; };

    float behind = 0;
    // Distances accumulate from the locomotive, so `offsets_` runs parallel to `convoy`: entry k
    // is how far wagon k trails it.
    auto couple = [&](float spacing, float mass) {
        behind += spacing;
        offsets_.push_back(behind);
        auto* wagon = engine::CreateGameObject("Trial wagon", &root_->transform())
                          ->AddComponent<TrainJoint>();
        wagon->mainEngine = engine_;
        wagon->wagonMass = mass;
        engine_->convoy.push_back(wagon);
    };
    if (HasTenderCar(model))
        couple(kTenderSpacing, 0);
    for (int32_t slot = 0; slot < Train(model).maxSlots; ++slot)
        couple(kCarSpacing, 1000);
    engine::Runtime::Current().Frame(0);  // starts the components
}

CurveTrial::~CurveTrial() {
    engine::DestroyImmediate(root_);
}

// The setting and the live component change together, so the next run uses the new value without
// rebuilding the convoy.
void CurveTrial::SetStability(float stability) {
    settings_.stability = stability;
    engine_->stability = stability;
}

// A null `wagon` means the locomotive.
void CurveTrial::Place(TrainJoint* wagon, float arc, int32_t direction) {
    const float loop = loopLength();
    // The first fmod keeps the sign of its input, so the loop length is added and reduced again:
    // on a 100 m loop -15 becomes 85, and 115 becomes 15.
    arc = std::fmod(std::fmod(arc, loop) + loop, loop);
    // The first start beyond `arc` belongs to the next segment, so one is subtracted. With starts
    // 0, 10, 30, 60, arc 12 finds 30 at index 2 and gives segment 1; arc 10 also gives 1.
    auto segment = static_cast<int32_t>(std::upper_bound(starts_.begin(), starts_.end(), arc) -
                                        starts_.begin() - 1);
    segment = std::clamp(segment, 0, static_cast<int32_t>(path_.size()) - 1);
    PathFollower& vehicle = wagon ? static_cast<PathFollower&>(*wagon) : *engine_;
    const TrainPathItem& here = ItemAt(path_, segment);
    vehicle.SetWaypointIndex(segment);
    vehicle.position = arc - starts_[static_cast<size_t>(segment)];
    vehicle.targetRotation = here.rotation;
    Quaternion facing = here.rotation * Quaternion::Euler(0, direction < 0 ? 180.0f : 0.0f, 0);
    // Rebuilding from pitch and yaw alone drops the roll, so the vehicle starts upright even on a
    // banked sample.
    Vector3 angles = facing.EulerAngles();
    facing = Quaternion::Euler(angles.x, angles.y, 0);
    vehicle.transform().SetPositionAndRotation(
        Vector3::Lerp(here.position, ItemAt(path_, vehicle.waypointNext).position,
                      vehicle.position / here.distance),
        facing);
    // Resetting the roll reference and the roll force keeps the previous run's lean from
    // influencing this one.
    vehicle.centerRotation = facing;
    vehicle.rotationForce = 0;
}

void CurveTrial::HoldSpeed(float speed) {
    VortTrainEngine& e = *engine_;
    e.speed = speed;
    // The traction that cancels friction and slope for this step: no acceleration.
    float force = e.cineticFriction * speed * e.CalculateConvoyMass(e.cineticFriction) -
                  e.CalculateConvoyGravity(10);
    e.potency = force;
    e.engineForce = force;
}

// `speed` is a magnitude and must be above 0, as the step count divides by it; `direction` carries
// the sign.
bool CurveTrial::Tips(const TrackStretch& stretch, float speed, int32_t direction) {
    const float start = direction > 0 ? stretch.from - kRunIn : stretch.to + kRunIn;
    Place(nullptr, start, direction);
    for (size_t k = 0; k < engine_->convoy.size(); ++k) {
        // Wagons trail against the running direction: at lower arcs when running forwards, at
        // higher ones when running backwards.
        Place(engine_->convoy[k], start - static_cast<float>(direction) * offsets_[k], direction);
        engine_->convoy[k]->SetEnabled(true);
    }
    engine_->SetEnabled(true);
    engine_->movementDirection = direction;
    // Each run is a fresh convoy as far as the derailment is concerned.
    engine_->dropped = false;
    tipped_ = false;

    // Adding the last wagon's offset lets the whole convoy clear the stretch, not just the
    // locomotive.
    const float travel =
        stretch.to - stretch.from + kRunIn + (offsets_.empty() ? 0 : offsets_.back()) + kRunOut;
    const float signedSpeed = speed * static_cast<float>(direction);
    // Rounded up so that the distance is fully covered: 300 m at 20 m/s with a 0.02 s step takes
    // 750 steps.
    const auto steps =
        static_cast<int>(std::ceil(travel / (speed * engine::Time::fixedDeltaTime())));
    engine::TimeState& time = engine::Time::State();
    // These steps are called directly, so the fixed-step state has to be set by hand and cleared
    // afterwards.
    time.in_fixed_step = true;
    for (int n = 0; n < steps && !tipped_; ++n) {
        // Repeated before each step because the slope force changes along the track.
        HoldSpeed(signedSpeed);
        engine_->FixedUpdate();
        for (TrainJoint* wagon : engine_->convoy) {
            if (tipped_)
                break;
            wagon->FixedUpdate();
        }
    }
    time.in_fixed_step = false;
    return tipped_;
}

float CurveTrial::SafeSpeed(const TrackStretch& stretch, int32_t direction, float low, float high,
                            float resolution) {
    // Upwards in coarse steps to the first speed that tips, then halving the last step: far
    // beyond the tipping speed the roll impulse wraps round and a faster run may hold again,
    // which is no safe speed.
    if (Tips(stretch, low, direction))
        return low;
    // The coarse step is at least `resolution` and about a fortieth of the range: from 5 to 45 m/s
    // at resolution 0.1 it is 1 m/s, 40 steps.
    const int steps = std::max(
        1, static_cast<int>(std::ceil((high - low) / std::max(resolution, (high - low) / 40))));
    float safe = low;
    for (int k = 1; k <= steps; ++k) {
        // The last step uses `high` itself, so rounding cannot miss the end of the range.
        float tipping =
            k == steps ? high
                       : low + (high - low) * static_cast<float>(k) / static_cast<float>(steps);
        if (Tips(stretch, tipping, direction)) {
            // `safe` has held and `tipping` has tipped throughout; a gap of 1 m/s at resolution
            // 0.1 closes in four halvings, to 0.0625. The lower end is returned, a speed that was
            // run and held.
            while (tipping - safe > resolution) {
                float middle = 0.5f * (safe + tipping);
                (Tips(stretch, middle, direction) ? tipping : safe) = middle;
            }
            return safe;
        }
        safe = tipping;
    }
    return high;
}

}  // namespace railmoor
