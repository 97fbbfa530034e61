/*
 * Checks the driving figures of each locomotive model, mostly as relations between models and
 * train types, so single values can be tuned while the order between them holds. AllModels and
 * OfType supply the models to compare. The last test applies one model's settings to a real
 * locomotive and drives it until it reaches its top speed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/track/locomotive_settings.h"
#include "tests/game/loco/driving_fixture.h"

namespace railmoor {
namespace {

using Model = Train::TrainModels;

// The bound is written by hand: it covers the enum values 0 to 9, and a model numbered 10 would be
// left out of these tests until it is raised.
std::vector<Model> AllModels() {
    std::vector<Model> models;
    for (int32_t m = 0; m < 10; ++m)
        models.push_back(static_cast<Model>(m));
    return models;
}

// Asks a Train built from each model for its type, so the grouping follows the game's own rule and
// not a second list kept here.
std::vector<Model> OfType(Train::TrainType type) {
    std::vector<Model> models;
    for (Model m : AllModels())
        if (Train(m).trainType == type)
            models.push_back(m);
    return models;
}

TEST(LocomotiveSettingsTest, TheBulletTrainIsTheFastestAndSteamTheSlowest) {
    for (Model m : AllModels()) {
        if (m != Model::BULLET_TRAIN) {
            EXPECT_GT(SettingsFor(Model::BULLET_TRAIN).TopSpeed(), 2 * SettingsFor(m).TopSpeed());
        }
    }
    // Compares every steam engine with every other model, so even the fastest steam engine must be
    // slower than the slowest of the rest.
    for (Model steam : OfType(Train::TrainType::Steam))
        for (Model other : AllModels())
            if (Train(other).trainType != Train::TrainType::Steam) {
                EXPECT_LT(SettingsFor(steam).TopSpeed(), SettingsFor(other).TopSpeed())
                    << static_cast<int>(steam) << " " << static_cast<int>(other);
            }
}

TEST(LocomotiveSettingsTest, SteamIsLivelyAndTheHeavyElectricsPullWithTheMostPower) {
    for (Model steam : OfType(Train::TrainType::Steam))
        for (Model other : AllModels())
            if (Train(other).trainType != Train::TrainType::Steam) {
                EXPECT_GT(SettingsFor(steam).potencyIncrease, SettingsFor(other).potencyIncrease);
            }
    // Vortan, the twenty-slot electric: more power and mass than any diesel or steam engine.
    const LocomotiveSettings& vortan = SettingsFor(Model::VORTAN);
    for (Train::TrainType type : {Train::TrainType::Steam, Train::TrainType::Diesel})
        for (Model m : OfType(type)) {
            EXPECT_GT(vortan.maxPotency, SettingsFor(m).maxPotency);
            EXPECT_GT(vortan.trainMass, SettingsFor(m).trainMass);
        }
    // Its wagons weigh less in its effective mass than in a steam engine's.
    for (Model steam : OfType(Train::TrainType::Steam))
        EXPECT_LT(vortan.wagonMassModifier, SettingsFor(steam).wagonMassModifier);
}

TEST(LocomotiveSettingsTest, EveryModelDrivesDifferently) {
    std::vector<Model> models = AllModels();
    // Starting b after a compares each pair once: 45 pairs for ten models.
    for (size_t a = 0; a < models.size(); ++a)
        for (size_t b = a + 1; b < models.size(); ++b) {
            const LocomotiveSettings& x = SettingsFor(models[a]);
            const LocomotiveSettings& y = SettingsFor(models[b]);
            // Two models may share one or two of these figures; only a match in all three fails.
            EXPECT_FALSE(x.maxPotency == y.maxPotency && x.trainMass == y.trainMass &&
                         x.potencyIncrease == y.potencyIncrease)
                << a << " " << b;
        }
}

TEST(LocomotiveSettingsTest, RollImpulsesDecayInBothRunningDirections) {
    // Running backwards the impulse is tripled every step: it settles only while stability
    // stays above 3, and the roll smoothing needs a positive rotationFactor.
    for (Model m : AllModels()) {
        // The bound of 4 keeps a margin above the 3 at which a tripled impulse would stop
        // settling.
        EXPECT_GT(SettingsFor(m).stability, 4) << static_cast<int>(m);
        EXPECT_GT(SettingsFor(m).rotationFactor, 0) << static_cast<int>(m);
    }
}

TEST(LocomotiveSettingsTest, AnUnknownModelGetsTheComponentDefaults) {
    // 12 lies outside the 0 to 9 in use, so it reaches the fallback; its top speed is 10000 / 1000
    // / 0.4 = 25.
    const LocomotiveSettings& fallback = SettingsFor(static_cast<Model>(12));
    EXPECT_EQ(fallback.maxPotency, 10000);
    EXPECT_EQ(fallback.stability, 10);
    EXPECT_FLOAT_EQ(fallback.TopSpeed(), 25);
}

class AppliedSettingsTest : public loco_fixtures::DrivingTest {};

TEST_F(AppliedSettingsTest, ALocomotiveStartsWithItsModelsTopSpeedAndReachesIt) {
    path = loco_fixtures::Straight(std::vector<float>(100, 100));
    BuildHud();
    locomotive = loco_fixtures::MakeLocomotiveObject("Locomotive LK 06", 10);
    e = locomotive->AddComponent<VortTrainEngine>();
    const LocomotiveSettings& lk06 = SettingsFor(Model::LK06);
    // Settings and waypoints have to be in place before the first frame, because the locomotive
    // takes its maxSpeed from them when it starts.
    ApplySettings(lk06, *e);
    e->waypoints = &path;
    runtime.Frame(0);
    EXPECT_FLOAT_EQ(e->maxSpeed, lk06.TopSpeed());
    EXPECT_EQ(e->stability, lk06.stability);
    EXPECT_EQ(e->rotationFactor, lk06.rotationFactor);
    Controls(1, 0);
    // 100 seconds at 50 steps a second, for power and traction to build up.
    Step(100 * 50);
    EXPECT_NEAR(e->speed, lk06.TopSpeed(), 0.01);
}

}  // namespace
}  // namespace railmoor
