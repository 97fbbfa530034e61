// Convoys assembled from the real templates the way the station does it: every vehicle's body
// stops short of the next one's by about the coupling gap, tender cars included.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "content/preview_track.h"
#include "content/register_content.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/resources/templates.h"
#include "game/data/train.h"
#include "game/data/wagon.h"
#include "game/track/convoy_assembly.h"
#include "game/track/train_joint.h"
#include "game/track/vort_train_engine.h"

namespace {

using engine::GameObject;
using railmoor::Train;
using railmoor::Wagon;
using Model = Train::TrainModels;

constexpr float kGap = 0.4f;  // the station's coupling gap

class CouplingTest : public ::testing::TestWithParam<Model> {
  protected:
    static void SetUpTestSuite() { railmoor::RegisterContent(); }

    // The locomotive of `model` on a straight line, two wagons of different lengths behind it.
    std::vector<GameObject*> Assemble(Model model) {
        path = railmoor::StraightTrack({0, 0, 0}, 200, 1);
        GameObject* convoy = engine::Templates::Instantiate(Train(model).trainPrefabName);
        GameObject& loco = convoy->transform().GetChild(0)->gameObject();
        auto* e = loco.GetComponent<railmoor::VortTrainEngine>();
        e->SetWaypointIndex(150);
        e->position = 0.5f;
        loco.transform().SetPosition(path[150].position + engine::Vector3{0, 0, 0.5f});
        std::vector<Wagon> slots{Wagon(Wagon::WagonModels::People_50, 0),
                                 Wagon(Wagon::WagonModels::Coal_Wagon, 0)};
        auto joints =
            railmoor::InstantiateWagons(convoy->transform(), loco, slots, path, kGap, false);
        std::vector<GameObject*> vehicles{&loco};
        for (railmoor::TrainJoint* joint : joints)
            vehicles.push_back(&joint->gameObject());
        return vehicles;
    }

    engine::Runtime runtime;
    railmoor::TrainPath path;
};

}  // namespace

TEST_P(CouplingTest, BodiesStandAGapApartBufferToBuffer) {
    std::vector<GameObject*> vehicles = Assemble(GetParam());
    size_t expected = railmoor::HasTenderCar(GetParam()) ? 4 : 3;
    ASSERT_EQ(vehicles.size(), expected);
    for (size_t i = 0; i + 1 < vehicles.size(); ++i) {
        SCOPED_TRACE(vehicles[i]->name() + " to " + vehicles[i + 1]->name());
        auto front = railmoor::BodyBounds(*vehicles[i], i == 0);
        auto back = railmoor::BodyBounds(*vehicles[i + 1], false);
        ASSERT_TRUE(front && back);
        float gap = front->Min().z - back->Max().z;
        // Buffers meet over the gap; a tender's drawbar end may close it a little more.
        EXPECT_GE(gap, 0.0f) << "bodies overlap";
        EXPECT_LE(gap, kGap + 0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLocomotive, CouplingTest,
                         ::testing::Values(Model::LK06, Model::LK14, Model::LS08, Model::VORTAN,
                                           Model::BULLET_TRAIN, Model::LT50, Model::_181,
                                           Model::TE10M, Model::VIS, Model::_4268));
