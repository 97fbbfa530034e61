/*
 * Follows the loading scene from entry to the moment another scene becomes active.
 * EnterLoadingScene spends two frames on waking and starting the component, then the tests step
 * frames of 0.05 s until the load is done. The target comes from the static nextSceneName, which
 * must be set before the component starts and is cleared once used; with no name the scene at
 * build index 2 is loaded.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "loading_fixture.h"
#include "toolkit/nuv_billing.h"

namespace railmoor::testing {
namespace {

TEST_F(LoadingSceneTest, WithoutANameTheMainSceneAtBuildIndexTwoIsLoaded) {
    EnterLoadingScene();
    EXPECT_EQ(RunUntilLoaded(), "Main");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 2);
}

TEST_F(LoadingSceneTest, ANameOfOnlySpacesCountsAsNone) {
    NuvLoadingScene::nextSceneName = "   ";
    EnterLoadingScene();
    EXPECT_EQ(RunUntilLoaded(), "Main");
}

TEST_F(LoadingSceneTest, ANamedSceneIsLoadedAndTheNameIsClearedForTheNextVisit) {
    NuvTools::LoadScene("Other");
    runtime.Frame(kFrame);
    ASSERT_EQ(ActiveScene(), "LoadingScene");
    EXPECT_EQ(RunUntilLoaded(), "Other");
    EXPECT_EQ(NuvLoadingScene::nextSceneName, "");
    // A second visit without a name must reach Main, which it would not if "Other" were still held
    // in the static field.
    EnterLoadingScene();
    EXPECT_EQ(RunUntilLoaded(), "Main");
}

TEST_F(LoadingSceneTest, TheLoadWaitsARealThirdOfASecondEvenWhileTimeStands) {
    NuvLoadingScene& loading = EnterLoadingScene();
    // With the scale at 0 a wait counted in scaled time would not end, so the load can begin only
    // if the wait runs on real time.
    engine::Time::SetTimeScale(0);
    double started = engine::Time::realtimeSinceStartup();
    // The count rises above 1 once the next scene is being built beside the loading scene. The
    // limit of one second ends the loop if that does not happen.
    while (engine::SceneManager::sceneCount() == 1 &&
           engine::Time::realtimeSinceStartup() - started < 1)
        runtime.Frame(kFrame);
    double waited = engine::Time::realtimeSinceStartup() - started;
    // One frame of slack below, because part of the wait may have passed before `started` was
    // read; two above, because the load can begin only on a frame boundary.
    EXPECT_GE(waited, NuvLoadingScene::kWaitBeforeLoad - kFrame);
    EXPECT_LE(waited, NuvLoadingScene::kWaitBeforeLoad + 2 * kFrame);
    EXPECT_EQ(loading.percentage->text, "0%");
    engine::Time::SetTimeScale(1);
}

TEST_F(LoadingSceneTest, ProgressFollowsTheLoadStepByStep) {
    NuvLoadingScene& loading = EnterLoadingScene();
    EXPECT_EQ(loading.percentage->text, "0%");
    EXPECT_FLOAT_EQ(loading.imageBar->fillAmount, 0);
    // The main scene builds in three steps, each 0.9 / 3 of the way; the frame that shows 0.9
    // ends with the switch, so the text is read where the picture is drawn.
    std::vector<std::string> shown;
    // The hook goes on running after the switch, when the component is gone, so it looks it up
    // again on each call and skips null. Repeated texts are dropped, leaving one entry per change.
    int hook = runtime.AddFrameHook([&shown] {
        NuvLoadingScene* still = engine::FindObjectOfType<NuvLoadingScene>();
        if (still && (shown.empty() || shown.back() != still->percentage->text))
            shown.push_back(still->percentage->text);
    });
    RunUntilLoaded();
    runtime.RemoveFrameHook(hook);
    EXPECT_EQ(shown, (std::vector<std::string>{"0%", "30%", "60%", "90%"}));
}

TEST_F(LoadingSceneTest, ASecondStartDoesNotStartASecondLoad) {
    NuvLoadingScene& loading = EnterLoadingScene();
    // Counted after the first Start has launched its routine, so an equal count later means that
    // the second call added none.
    size_t routines = runtime.scheduler().RunningCount();
    loading.Start();
    EXPECT_EQ(runtime.scheduler().RunningCount(), routines);
    EXPECT_TRUE(loading.loadingStarted);
}

TEST_F(LoadingSceneTest, ALoadAlreadyUnderWayIsReportedAndNothingMoreIsLoaded) {
    engine::SceneManager::LoadScene("LoadingScene");
    runtime.Frame(kFrame);  // woken, not started yet
    auto other = engine::SceneManager::LoadSceneAsync("Other");
    // Holding back activation keeps this load pending, so it is still in progress when the loading
    // scene wants to begin its own.
    other->allowSceneActivation = false;
    engine::LogCapture log;
    // 20 frames of 0.05 s make one second, the same span that limits the wait test above.
    for (int i = 0; i < 20; ++i)
        runtime.Frame(kFrame);
    EXPECT_EQ(log.Count("[NUVTOOLS ERROR] Cena (1) não encontrada"), 1);
    EXPECT_EQ(ActiveScene(), "LoadingScene");
    EXPECT_EQ(engine::FindObjectOfType<NuvLoadingScene>()->percentage->text, "0%");
}

TEST_F(LoadingSceneTest, TheFeaturedGameStaysHiddenAndTheHubIsMadeOnTheWay) {
    NuvLoadingScene::showFeaturedGame = true;
    NuvLoadingScene& loading = EnterLoadingScene();
    EXPECT_FALSE(NuvLoadingScene::showFeaturedGame) << "no next scene named";
    EXPECT_FALSE(loading.featuredGame->gameObject().activeSelf());
    ASSERT_NE(NuvTools::Billing(), nullptr);
    EXPECT_FLOAT_EQ(NuvTools::Billing()->GetCurrencyAmount(NuvInAppsCurrencyName::FUEL), 10);
}

}  // namespace
}  // namespace railmoor::testing
