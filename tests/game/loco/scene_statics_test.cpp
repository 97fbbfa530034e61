// The locomotive's statics name scene objects; none of them may outlive its object or the
// runtime that held it (a later runtime would start a locomotive against a freed HUD).
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {
namespace {

struct Scene {
    engine::GameObject* hud = nullptr;
    VortTrainEngine* locomotive = nullptr;
};

// The HUD starts inactive, as the station scene leaves it.
Scene Build(engine::Runtime& runtime) {
    Scene scene;
    scene.hud = engine::CreateGameObject("GameHUD");
    scene.hud->SetActive(false);
    VortTrainEngine::SetGameHud(scene.hud);
    scene.locomotive = engine::CreateGameObject("LS08")->AddComponent<VortTrainEngine>();
    runtime.Frame(0);
    return scene;
}

TEST(SceneStaticsTest, EndingTheRuntimeForgetsTheHudAndTheLocomotive) {
    engine::prefs::OpenInMemory();
    {
        engine::Runtime runtime;
        Scene scene = Build(runtime);
        ASSERT_EQ(VortTrainEngine::gameHUD, scene.hud);
        ASSERT_EQ(VortTrainEngine::instance, scene.locomotive);
    }
    EXPECT_EQ(VortTrainEngine::gameHUD, nullptr);
    EXPECT_EQ(VortTrainEngine::instance, nullptr);

    // A second runtime in the same process starts cleanly without a HUD.
    engine::Runtime runtime;
    auto* later = engine::CreateGameObject("LK14")->AddComponent<VortTrainEngine>();
    runtime.Frame(0);
    EXPECT_EQ(VortTrainEngine::instance, later);
    EXPECT_EQ(later->sliderThrottle, nullptr);
}

TEST(SceneStaticsTest, DestroyingEachObjectForgetsOnlyThatObject) {
    engine::prefs::OpenInMemory();
    engine::Runtime runtime;
    Scene scene = Build(runtime);
    engine::GameObject* otherHud = engine::CreateGameObject("OtherHUD");

    engine::Destroy(scene.hud);
    runtime.Frame(0.02);
    EXPECT_EQ(VortTrainEngine::gameHUD, nullptr);
    EXPECT_EQ(VortTrainEngine::instance, scene.locomotive);

    // A HUD that is not the current one going away changes nothing.
    VortTrainEngine::SetGameHud(otherHud);
    engine::GameObject* spare = engine::CreateGameObject("SpareHUD");
    VortTrainEngine::SetGameHud(spare);
    VortTrainEngine::SetGameHud(otherHud);
    engine::Destroy(spare);
    runtime.Frame(0.02);
    EXPECT_EQ(VortTrainEngine::gameHUD, otherHud);

    engine::Destroy(&scene.locomotive->gameObject());
    runtime.Frame(0.02);
    EXPECT_EQ(VortTrainEngine::instance, nullptr);
}

}  // namespace
}  // namespace railmoor
