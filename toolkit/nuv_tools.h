#pragma once
// The toolkit hub: one persistent object that owns the services, fixes frame rate and screen
// sleep, and offers pause, mute and scene switching. Game code reaches the services through the
// static accessors; the first access creates the hub from its template when no scene has one.
#include <string>

#include "engine/core/component.h"
#include "toolkit/nuv_build_config.h"

namespace engine {
class Scene;
enum class LoadSceneMode;
}  // namespace engine

namespace railmoor {

class NuvAds;
class NuvBilling;
class NuvLocalNotification;
class NuvRecGamePlay;
class NuvSocial;

class NuvTools : public engine::Component {
  public:
    static constexpr const char* kTemplatePath = "NuvTools";

    // Service components on the hub's object, set by its template.
    NuvAds* ads = nullptr;
    NuvBilling* billing = nullptr;
    NuvLocalNotification* localNotification = nullptr;
    NuvRecGamePlay* recordGameplay = nullptr;
    NuvSocial* social = nullptr;

    static NuvTools* Instance();
    static NuvAds* Ads();
    static NuvBilling* Billing();
    static NuvLocalNotification* LocalNotification();
    static NuvRecGamePlay* RecordGameplay();
    static NuvSocial* Social();

    static void LoadScene(const std::string& new_scene);
    static bool isMobilePlatform();
    static bool IsMobileTarget(NuvPlatformTarget target);
    static void PauseGame(bool pause);
    static void MuteAudio(bool mute);

    static inline float oldTimeScale = 1;
    static inline float lastFrameTime = 0;
    static inline float realDeltaTime = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnNewSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);

  private:
    static inline NuvTools* instance_ = nullptr;
};

// Registers the hub's object template at "NuvTools".
void RegisterNuvToolsTemplate();

}  // namespace railmoor
