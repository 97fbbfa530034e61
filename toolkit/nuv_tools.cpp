/*
 * Keeps one hub object alive across scenes and gives static access to its services. The accessors
 * go through Instance, which returns the known hub, else finds one in the scene, else builds one
 * from the template; RegisterNuvToolsTemplate has to run before that last step can work. Awake
 * claims the shared instance pointer and starts the services, and OnDestroy releases it. An
 * accessor returns null when there is no hub or the hub lacks that service, so callers check the
 * result.
 */
#include "toolkit/nuv_tools.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/resources/templates.h"
#include "toolkit/ads/ad_views.h"
#include "toolkit/ads/nuv_ads.h"
#include "toolkit/nuv_billing.h"
#include "toolkit/nuv_loading_scene.h"
#include "toolkit/services/nuv_local_notification.h"
#include "toolkit/services/nuv_rec_game_play.h"
#include "toolkit/social/nuv_social.h"

namespace railmoor {

using namespace engine;

NuvTools* NuvTools::Instance() {
    if (instance_)
        return instance_;
    NuvTools* found = FindObjectOfType<NuvTools>(true);
    if (!found) {
        GameObject* object = Templates::Instantiate(kTemplatePath);
        found = object ? object->GetComponent<NuvTools>() : nullptr;
    }
    if (!found)
        return nullptr;
    // Awake also sets this pointer and turns away a hub only when a different one is stored, so
    // the two assignments do not conflict.
    instance_ = found;
    found->gameObject().SetName("NuvTools");
    return found;
}

NuvBilling* NuvTools::Billing() {
    NuvTools* hub = Instance();
    return hub ? hub->billing : nullptr;
}

NuvAds* NuvTools::Ads() {
    NuvTools* hub = Instance();
    return hub ? hub->ads : nullptr;
}

NuvLocalNotification* NuvTools::LocalNotification() {
    NuvTools* hub = Instance();
    return hub ? hub->localNotification : nullptr;
}

NuvRecGamePlay* NuvTools::RecordGameplay() {
    NuvTools* hub = Instance();
    return hub ? hub->recordGameplay : nullptr;
}

NuvSocial* NuvTools::Social() {
    NuvTools* hub = Instance();
    return hub ? hub->social : nullptr;
}

// The switch lists every target and has no default, so a compiler can warn when a new one is
// added. The return after it serves values outside the enum.
bool NuvTools::IsMobileTarget(NuvPlatformTarget target) {
    switch (target) {
        case NuvPlatformTarget::Android_GooglePlay:
        case NuvPlatformTarget::Android_Amazon:
        case NuvPlatformTarget::Android_BlackBerry:
        case NuvPlatformTarget::Apple_iOS:
        case NuvPlatformTarget::Windows_Store:
            return true;
        case NuvPlatformTarget::Apple_MacOSX:
        case NuvPlatformTarget::HTML5_WebGL:
            return false;
    }
    return false;
}

bool NuvTools::isMobilePlatform() {
    return IsMobileTarget(NuvBuildConfig::BUILD_PLATFORM);
}

void NuvTools::PauseGame(bool pause) {
    AudioListener::SetPause(pause);
    if (pause) {
        // A second pause in a row must not save the 0 set by the first. With a scale of 0.5,
        // pausing twice and resuming once brings back 0.5.
        if (!Mathf::Approximately(Time::timeScale(), 0.0f))
            oldTimeScale = Time::timeScale();
        Time::SetTimeScale(0);
    } else {
        // Resuming with a saved scale of 0 would leave the game frozen, so normal speed is used.
        if (Mathf::Approximately(oldTimeScale, 0.0f))
            oldTimeScale = 1;
        Time::SetTimeScale(oldTimeScale);
    }
}

void NuvTools::MuteAudio(bool mute) {
    // Mute and pause share the listener's single pause state, so the latest call of either one
    // decides whether sound is heard.
    AudioListener::SetPause(mute);
}

void NuvTools::LoadScene(const std::string& new_scene) {
    // Both statics must be set before the switch, because the loading scene reads them in its
    // Awake and Start. An empty name leads to the main scene.
    NuvLoadingScene::nextSceneName = new_scene;
    NuvLoadingScene::showFeaturedGame = false;
    SceneManager::LoadScene("LoadingScene");
}

void NuvTools::Awake() {
    // A second hub, such as one placed in a newly loaded scene, leaves before it subscribes or
    // starts a service. Its OnDestroy finds another instance stored and leaves the first hub's
    // subscription and pointer alone.
    if (instance_ && instance_ != this) {
        Destroy(&gameObject());
        return;
    }
    instance_ = this;
    DontDestroyOnLoad(&gameObject());
    Application::SetTargetFrameRate(isMobilePlatform() ? 30 : 60);
    Application::SetSleepTimeout(-1);
    // The handler captures `this`, so it must not outlive the hub; registering it under `this` is
    // what lets OnDestroy remove it.
    SceneManager::sceneLoaded().Add(
        this, [this](Scene& scene, LoadSceneMode mode) { OnNewSceneLoaded(scene, mode); });
    // Gives Update its starting point. From the initial 0, the first realDeltaTime would span the
    // whole time since startup.
    lastFrameTime = static_cast<float>(Time::realtimeSinceStartup());
    // The services start in this order: advertising, the wallet, recording, leaderboards.
    if (ads)
        ads->AwakeCustom();
    if (billing)
        billing->StartUp();
    if (recordGameplay)
        recordGameplay->AwakeCustom();
    if (social)
        social->AwakeCustom();
}

void NuvTools::Update() {
    // Measured on the real clock, so the delta keeps its true length while PauseGame holds the
    // time scale at 0.
    realDeltaTime = static_cast<float>(Time::realtimeSinceStartup()) - lastFrameTime;
    lastFrameTime = static_cast<float>(Time::realtimeSinceStartup());
}

void NuvTools::OnDestroy() {
    if (instance_ != this)
        return;
    SceneManager::sceneLoaded().Remove(this);
    instance_ = nullptr;
}

void NuvTools::OnNewSceneLoaded(Scene& scene, LoadSceneMode) {
    // Memory is released as objects go in C++, so there is nothing to collect here. The loading
    // scene hides the banner itself; every other scene starts with it requested.
    if (scene.name() != "LoadingScene" && ads)
        ads->ShowBanner();
}

void RegisterNuvToolsTemplate() {
    Templates::Register(NuvTools::kTemplatePath, [](GameObject& root) {
        auto* hub = root.AddComponent<NuvTools>();
        // The hub's Awake skips a service whose pointer is null, so these pointers have to be
        // filled in before it runs.
        hub->ads = root.AddComponent<NuvAds>();
        BuildAdViews(root, *hub->ads);
        hub->billing = root.AddComponent<NuvBilling>();
        hub->localNotification = root.AddComponent<NuvLocalNotification>();
        hub->recordGameplay = root.AddComponent<NuvRecGamePlay>();
        hub->social = root.AddComponent<NuvSocial>();
    });
}

}  // namespace railmoor
