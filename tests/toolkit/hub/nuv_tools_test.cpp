/*
 * Drives the hub through its static accessors while the tests step an engine runtime by hand, one
 * Frame call at a time. The fixture supplies an in-memory preference store and a registered hub
 * template but no hub, because the first accessor call builds one from that template. Time scale,
 * audio pause and the static fields of NuvTools belong to no single test, so a test sets the
 * values it depends on before it acts.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/prefs/preferences.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_loading_scene.h"
#include "toolkit/nuv_tools.h"

using namespace railmoor;
using engine::Time::SetTimeScale;
using engine::Time::timeScale;

namespace {

class NuvToolsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::prefs::OpenInMemory();
        RegisterNuvToolsTemplate();
        // A static field outlives the fixture, so without this a scale saved by one test could
        // decide what a resume does in the next.
        NuvTools::oldTimeScale = 1;
        engine::AudioListener::SetPause(false);
    }
    engine::Runtime runtime;
};

TEST_F(NuvToolsTest, FirstAccessCreatesTheHubFromItsTemplateAndStartsItAtOnce) {
    EXPECT_EQ(engine::FindObjectOfType<NuvTools>(), nullptr);
    NuvBilling* wallet = NuvTools::Billing();
    ASSERT_NE(wallet, nullptr);
    EXPECT_FLOAT_EQ(wallet->GetCurrencyAmount(NuvInAppsCurrencyName::FUEL), 10)
        << "the hub's start-up ran before the accessor returned";
    NuvTools* hub = NuvTools::Instance();
    EXPECT_EQ(hub->gameObject().name(), "NuvTools");
    // Living in the persistent scene, apart from the active one, is what lets the hub outlast the
    // scene load tested further down.
    EXPECT_EQ(&hub->gameObject().scene(), &runtime.persistentScene());
    EXPECT_EQ(engine::Application::targetFrameRate(), 30) << "the build targets a phone store";
    EXPECT_EQ(engine::Application::sleepTimeout(), -1);
}

TEST_F(NuvToolsTest, ASecondHubDestroysItselfAndTheFirstStays) {
    NuvTools* first = NuvTools::Instance();
    engine::GameObject* second = engine::CreateGameObject("Another hub");
    second->AddComponent<NuvTools>();
    // The surplus hub may go at any point up to the end of this frame; the checks wait for that.
    runtime.Frame(0.02);
    EXPECT_EQ(NuvTools::Instance(), first);
    EXPECT_EQ(engine::GameObject::Find("Another hub"), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<NuvTools>().size(), 1u);
}

TEST_F(NuvToolsTest, HubSurvivesSceneLoads) {
    engine::SceneManager::Register("Main", 2, [](engine::Scene&) {});
    NuvTools* hub = NuvTools::Instance();
    engine::SceneManager::LoadScene(2);
    runtime.Frame(0.02);
    EXPECT_EQ(NuvTools::Instance(), hub);
    EXPECT_NE(engine::GameObject::Find("NuvTools"), nullptr);
}

TEST_F(NuvToolsTest, PauseTwiceThenResumeRestoresTheScaleBeforeTheFirstPause) {
    SetTimeScale(0.5f);
    NuvTools::PauseGame(true);
    EXPECT_FLOAT_EQ(timeScale(), 0);
    EXPECT_TRUE(engine::AudioListener::pause());
    // The scale is already 0 here. Had this call saved it over 0.5, the resume would end at 1 by
    // the rule in the next test, so starting from 0.5 tells the two outcomes apart.
    NuvTools::PauseGame(true);
    NuvTools::PauseGame(false);
    EXPECT_FLOAT_EQ(timeScale(), 0.5f);
    EXPECT_FALSE(engine::AudioListener::pause());
}

TEST_F(NuvToolsTest, ResumeWithASavedScaleOfZeroRunsAtOne) {
    NuvTools::oldTimeScale = 0;
    SetTimeScale(0);
    NuvTools::PauseGame(false);
    EXPECT_FLOAT_EQ(timeScale(), 1);
}

TEST_F(NuvToolsTest, MuteTouchesAudioOnly) {
    NuvTools::MuteAudio(true);
    EXPECT_TRUE(engine::AudioListener::pause());
    EXPECT_FLOAT_EQ(timeScale(), 1);
    NuvTools::MuteAudio(false);
    EXPECT_FALSE(engine::AudioListener::pause());
}

TEST_F(NuvToolsTest, MobileTargetsAreThePhoneAndTabletStores) {
    using T = NuvPlatformTarget;
    for (T t : {T::Android_GooglePlay, T::Android_Amazon, T::Android_BlackBerry, T::Apple_iOS,
                T::Windows_Store})
        EXPECT_TRUE(NuvTools::IsMobileTarget(t)) << static_cast<int>(t);
    EXPECT_FALSE(NuvTools::IsMobileTarget(T::Apple_MacOSX));
    EXPECT_FALSE(NuvTools::IsMobileTarget(T::HTML5_WebGL));
    // Numbers cast to the enum show that a value outside the mobile list gives false and does not
    // fall through to true.
    EXPECT_FALSE(NuvTools::IsMobileTarget(static_cast<T>(7)));
    EXPECT_FALSE(NuvTools::IsMobileTarget(static_cast<T>(-1)));
}

TEST_F(NuvToolsTest, LoadSceneGoesThroughTheLoadingScene) {
    std::string loaded;
    // Registered empty, so no NuvLoadingScene component runs to use up the name; the checks see
    // what LoadScene itself left behind.
    engine::SceneManager::Register("LoadingScene", 1, [](engine::Scene&) {});
    // The handler writes to the local `loaded` by reference, so it has to be removed before the
    // test returns. The checks in between are EXPECT, which do not leave the function early.
    engine::SceneManager::sceneLoaded().Add(
        this, [&](engine::Scene& s, engine::LoadSceneMode) { loaded = s.name(); });
    NuvLoadingScene::showFeaturedGame = true;
    NuvTools::LoadScene("MissionScene");
    runtime.Frame(0.02);
    EXPECT_EQ(loaded, "LoadingScene");
    EXPECT_EQ(NuvLoadingScene::nextSceneName, "MissionScene");
    EXPECT_FALSE(NuvLoadingScene::showFeaturedGame);
    engine::SceneManager::sceneLoaded().Remove(this);
}

TEST_F(NuvToolsTest, RealDeltaTimeIgnoresTheTimeScale) {
    NuvTools::Instance();
    runtime.Frame(0.02);
    SetTimeScale(0);
    // A length other than the 0.02 of the previous frame makes a stale reading fail, and with the
    // scale at 0 a scaled reading would be 0.
    runtime.Frame(0.05);
    EXPECT_NEAR(NuvTools::realDeltaTime, 0.05f, 1e-5f);
}

}  // namespace
