// The vehicle templates against what the game looks up in them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/parts/wheel_spin.h"
#include "content/register_content.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/resources/templates.h"
#include "game/data/convoy_names.h"
#include "game/data/train.h"
#include "game/data/wagon.h"
#include "game/track/convoy_assembly.h"
#include "game/track/locomotive_settings.h"
#include "game/track/vort_train_engine.h"
#include "game/track/wheel_animation.h"

namespace {

using engine::GameObject;
using railmoor::ConvoyNames;
using railmoor::Train;
using railmoor::Wagon;
using Model = Train::TrainModels;

// Which locomotive each mission convoy name stands for, read off the names.
const std::pair<ConvoyNames, Model> kMissionModels[] = {
    {ConvoyNames::CONVOY_181, Model::_181},
    {ConvoyNames::CONVOY_4268, Model::_4268},
    {ConvoyNames::CONVOY_BULET_TRAIN, Model::BULLET_TRAIN},
    {ConvoyNames::CONVOY_LK06, Model::LK06},
    {ConvoyNames::CONVOY_LK14, Model::LK14},
    {ConvoyNames::CONVOY_LS08, Model::LS08},
    {ConvoyNames::CONVOY_LT50, Model::LT50},
    {ConvoyNames::CONVOY_TE10M, Model::TE10M},
    {ConvoyNames::CONVOY_VIS, Model::VIS},
    {ConvoyNames::CONVOY_VORTAN, Model::VORTAN},
};

// Every locomotive template path the game loads, with its model.
std::vector<std::pair<std::string, Model>> LocomotivePaths() {
    std::vector<std::pair<std::string, Model>> paths;
    // The bound is a literal, so a model whose value is 10 or more gets no coverage here until it
    // is raised; OnlyTheTenderEnginesAreNamedForATenderCar repeats the same bound.
    for (int m = 0; m < 10; ++m)
        paths.emplace_back(Train(static_cast<Model>(m)).trainPrefabName, static_cast<Model>(m));
    // Paths are not deduplicated. One reached both from the catalogue and from a mission is
    // checked twice, each time against the model it was paired with, so a mission name that leads
    // to the wrong locomotive can show up in the settings checks.
    for (auto [convoy, model] : kMissionModels)
        paths.emplace_back(railmoor::MissionConvoyPrefabName(convoy), model);
    return paths;
}

// Every wagon and tender car template path the game loads.
std::vector<std::string> WagonPaths() {
    // The loop below starts at 1: the first entry comes from the constant rather than from a Wagon
    // built with model value 0.
    std::vector<std::string> paths{std::string(Wagon::kStartPrefabName)};
    for (int m = 1; m < 16; ++m)
        paths.push_back(Wagon(static_cast<Wagon::WagonModels>(m), 0).prefabName);
    // These are locomotive object names, not template paths. Each must be one FindTenderCar knows,
    // because it answers null for other names and the result is dereferenced at once.
    for (const char* engine : {"Vortan", "Locomotive LS 08", "Locomotive LK 14"})
        paths.emplace_back(railmoor::FindTenderCar(engine)->templatePath);
    return paths;
}

// Registration happens once, before the first fixture object is built, while every test gets a
// Runtime of its own. Templates are therefore known by the time a test body instantiates one.
class TemplatesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { railmoor::RegisterContent(); }
    engine::Runtime runtime;
};

// A failed ASSERT leaves only this helper, not the test that called it, so the caller goes on with
// its remaining checks. The same holds for ExpectWheelsOnTheRail.
void ExpectInactiveCollisionBox(const GameObject& vehicle) {
    engine::Transform* colliders = vehicle.transform().Find("Colliders");
    ASSERT_NE(colliders, nullptr);
    EXPECT_FALSE(colliders->gameObject().activeSelf());
    // The true argument takes in inactive objects. The holder has just been required to be
    // switched off, so a search of active objects alone would find no box.
    EXPECT_FALSE(
        colliders->gameObject().GetComponentsInChildren<engine::BoxCollider>(true).empty());
    auto* body = vehicle.GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_GT(body->mass(), 5000);
}

// Every wheelset the spinner turns stands on the rail (the vehicle's origin is at rail height)
// across the track's centre line.
void ExpectWheelsOnTheRail(const GameObject& vehicle, size_t atLeast) {
    auto* spin = vehicle.GetComponent<railmoor::WheelSpin>();
    ASSERT_NE(spin, nullptr);
    // The minimum count keeps the loop below from passing on an empty wheel list.
    EXPECT_GE(spin->wheels.size(), atLeast);
    for (const railmoor::WheelSpin::Wheel& wheel : spin->wheels) {
        // Taking the axle into the vehicle's own space makes y the height above the rail wherever
        // the vehicle stands. A wheel of radius 0.5 must then have its axle at y = 0.5, which puts
        // its lowest point at 0.
        engine::Vector3 axle =
            vehicle.transform().InverseTransformPoint(wheel.transform->position());
        EXPECT_NEAR(axle.y, wheel.radius, 1e-4f);
        EXPECT_NEAR(axle.x, 0, 1e-4f);
    }
}

}  // namespace

TEST_F(TemplatesTest, EveryCataloguePathIsRegistered) {
    for (const auto& [path, model] : LocomotivePaths())
        EXPECT_TRUE(engine::Templates::Exists(path)) << path;
    for (const std::string& path : WagonPaths())
        EXPECT_TRUE(engine::Templates::Exists(path)) << path;
}

// Builds each locomotive template and follows the same child names, tags and components by which
// game code finds its parts. ASSERT guards the pointers that later lines dereference; EXPECT lets
// the other mismatches of one template be reported together.
TEST_F(TemplatesTest, LocomotivesCarryWhatTheGameLooksUp) {
    for (const auto& [path, model] : LocomotivePaths()) {
        SCOPED_TRACE(path);
        GameObject* convoy = engine::Templates::Instantiate(path);
        ASSERT_NE(convoy, nullptr);
        EXPECT_TRUE(convoy->CompareTag("Convoy"));
        // A fresh convoy holds the locomotive and nothing else, which is why child 0 can be taken
        // as the locomotive here and in the tender test.
        ASSERT_EQ(convoy->transform().childCount(), 1);
        GameObject& loco = convoy->transform().GetChild(0)->gameObject();
        EXPECT_TRUE(loco.CompareTag("Locomotive"));

        auto* engine = loco.GetComponent<railmoor::VortTrainEngine>();
        ASSERT_NE(engine, nullptr);
        EXPECT_EQ(engine->maxPotency, railmoor::SettingsFor(model).maxPotency);
        EXPECT_EQ(engine->trainMass, railmoor::SettingsFor(model).trainMass);

        engine::Transform* pivot = loco.transform().Find("MeshPivot");
        ASSERT_NE(pivot, nullptr);
        ASSERT_GT(pivot->childCount(), 0);
        // The body is taken by position, so it has to stay the first child of MeshPivot; on wagons
        // it is found by the name Body instead.
        auto* body = pivot->GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>();
        ASSERT_NE(body, nullptr);
        ASSERT_NE(body->mesh, nullptr);
        auto bounds = railmoor::BodyBounds(loco, true);
        ASSERT_TRUE(bounds.has_value());
        float length = bounds->size().z;
        EXPECT_GE(length, 10);
        EXPECT_LE(length, 30);
        // BodyHalfLength has to agree with half the z extent: a body 20 long must give 10. A
        // template modelled lengthwise along another axis would fail here.
        EXPECT_FLOAT_EQ(railmoor::BodyHalfLength(*bounds), length / 2) << "longest along z";
        EXPECT_GE(bounds->Min().y, 0) << "nothing below the rail";
        EXPECT_LT(bounds->Max().y, 6.0f) << "under the contact wire's reach";
        ExpectInactiveCollisionBox(loco);

        bool electric = Train(model).trainType == Train::TrainType::Eletric;
        // Presence of a particle system must be the opposite of electric, so this fails both for
        // an electric engine with smoke and for another engine without it. Inactive emitters count
        // too.
        EXPECT_EQ(loco.GetComponentInChildren<engine::ParticleSystem>(true) != nullptr, !electric)
            << "smoke on steam and diesel engines only";
        engine::Transform* lamp = pivot->Find("Headlight");
        ASSERT_NE(lamp, nullptr);
        auto* light = lamp->gameObject().GetComponent<engine::Light>();
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(light->type, engine::LightType::Spot);
        // Forward is towards greater z, so a lamp ahead of the body's centre is in the front half.
        EXPECT_GT(lamp->position().z, bounds->center.z) << "at the front";
        EXPECT_NE(pivot->Find("MailHookArm"), nullptr);
        ExpectWheelsOnTheRail(loco, 4);
        // Running a frame lets the destruction go through before the next template is built, so
        // convoys do not pile up over the loop.
        engine::Destroy(convoy);
        runtime.RunFrames(1);
    }
}

// FindTenderCar goes by the locomotive object's name and HasTenderCar by the model. Renaming that
// object inside a template can make the two disagree even though the template path still loads.
TEST_F(TemplatesTest, OnlyTheTenderEnginesAreNamedForATenderCar) {
    for (int m = 0; m < 10; ++m) {
        auto model = static_cast<Model>(m);
        GameObject* convoy = engine::Templates::Instantiate(Train(model).trainPrefabName);
        ASSERT_NE(convoy, nullptr);
        const std::string& name = convoy->transform().GetChild(0)->gameObject().name();
        EXPECT_EQ(railmoor::FindTenderCar(name) != nullptr, railmoor::HasTenderCar(model)) << name;
        engine::Destroy(convoy);
    }
}

// Covers tender cars as well as wagons, since WagonPaths lists both. Unlike a convoy template, the
// instance is the vehicle itself, with no root object above it.
TEST_F(TemplatesTest, WagonsCarryWhatTheGameLooksUp) {
    for (const std::string& path : WagonPaths()) {
        SCOPED_TRACE(path);
        GameObject* wagon = engine::Templates::Instantiate(path);
        ASSERT_NE(wagon, nullptr);
        engine::Transform* body = wagon->transform().Find("MeshPivot/Body");
        ASSERT_NE(body, nullptr);
        ASSERT_NE(body->gameObject().GetComponent<engine::MeshRenderer>(), nullptr);
        auto bounds = railmoor::BodyBounds(*wagon, false);
        ASSERT_TRUE(bounds.has_value());
        EXPECT_GE(bounds->size().z, 7);
        EXPECT_LE(bounds->size().z, 27);
        EXPECT_FLOAT_EQ(railmoor::BodyHalfLength(*bounds), bounds->size().z / 2);
        EXPECT_GE(bounds->Min().y, 0);
        ExpectInactiveCollisionBox(*wagon);
        EXPECT_EQ(wagon->transform().Find("MeshPivot/Headlight"), nullptr);

        // Wheels turn: by the wheel clip on the Vortan's booster, otherwise with the track.
        auto* clip = body->gameObject().GetComponent<railmoor::WheelAnimation>();
        // WheelSpin is required even where the wheel clip does the turning; in that case its wheel
        // list must be empty, or two components would turn the same wheels.
        auto* spin = wagon->GetComponent<railmoor::WheelSpin>();
        ASSERT_NE(spin, nullptr);
        if (!clip)
            ExpectWheelsOnTheRail(*wagon, 2);
        if (clip) {
            EXPECT_GE(clip->wheels.size(), 4u);
            EXPECT_TRUE(spin->wheels.empty()) << "one driver per wheel";
            EXPECT_EQ(clip->speed(), 0) << "standing still until the locomotive drives it";
        }
        // Checks both directions: the booster must have the clip, and no other path in the list
        // may have it.
        EXPECT_EQ(clip != nullptr, path == "Wagons/Wagon-vortan");
        engine::Destroy(wagon);
        runtime.RunFrames(1);
    }
}

TEST_F(TemplatesTest, BuildingEveryTemplateLogsNothing) {
    // The capture has to exist before the first template is built, or messages from building it
    // would be missed.
    engine::LogCapture log;
    for (const auto& [path, model] : LocomotivePaths())
        engine::Destroy(engine::Templates::Instantiate(path));
    for (const std::string& path : WagonPaths())
        engine::Destroy(engine::Templates::Instantiate(path));
    // The frames come after all the Destroy calls, so messages logged while the objects are being
    // removed are caught as well.
    runtime.RunFrames(3);
    // The streamed text is evaluated only when the expectation fails, which means there is at
    // least one line, so front() is never called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
}

TEST_F(TemplatesTest, InstancesOfOneModelShareTheirBodyMesh) {
    GameObject* a = engine::Templates::Instantiate("Wagons/Wagon_Transport03");
    GameObject* b = engine::Templates::Instantiate("Wagons/Wagon_Transport03");
    auto* ra =
        a->transform().Find("MeshPivot/Body")->gameObject().GetComponent<engine::MeshRenderer>();
    auto* rb =
        b->transform().Find("MeshPivot/Body")->gameObject().GetComponent<engine::MeshRenderer>();
    // Compares the mesh pointers, not their contents: a template that built an identical mesh anew
    // for each instance would fail.
    EXPECT_EQ(ra->mesh, rb->mesh);
    EXPECT_GT(ra->mesh->vertexCount(), 1000u);
}
