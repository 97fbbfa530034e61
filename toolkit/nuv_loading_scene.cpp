/*
 * Settles the quality level, then shows progress while the next scene loads. Awake chooses the
 * level before Start writes the version line, so the line names the level in use. Start launches
 * the StartLoad coroutine, which waits, begins the load and passes its progress to the bar once
 * per frame. The scene name and the featured game flag are static because they are set before this
 * object exists, as NuvTools::LoadScene does.
 */
#include "toolkit/nuv_loading_scene.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_manager.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "engine/render/system_info.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "toolkit/ads/nuv_ads.h"
#include "toolkit/nuv_build_config.h"
#include "toolkit/nuv_tools.h"

namespace railmoor {
namespace {

using engine::QualitySettings::GetQualityLevel;
using engine::QualitySettings::SetQualityLevel;

bool IsBlank(const std::string& text) {
    // all_of is true for an empty range, so an empty name counts as blank. The unsigned char
    // parameter keeps isspace defined for bytes above 127.
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// Phones and tablets draw without multisampling, whatever the chosen level says.
bool DropsAntiAliasing() {
    using engine::Application::RuntimePlatform;
    RuntimePlatform p = engine::Application::platform();
    return p == RuntimePlatform::Android || p == RuntimePlatform::IPhonePlayer;
}

}  // namespace

// The score runs from 1 to 6. With 8 processors, 3072 MB of system and 1024 MB of graphics memory,
// the processors clamp to 4 and the difference of 2048 adds 2, giving 6. A negative difference
// just earns no bonus.
int NuvLoadingScene::MemoryScore(int processorCount, int systemMegabytes, int graphicsMegabytes) {
    int cpus = std::clamp(processorCount, 1, 4);
    int vram = systemMegabytes - graphicsMegabytes;
    if (vram >= 1024)
        return cpus + 2;
    if (vram >= 512)
        return cpus + 1;
    return cpus;
}

// Fewer pixels cost more points. 1280 x 800 is 1,024,000 pixels, between the first two limits, so
// the penalty is 1. Only the product counts, which makes portrait and landscape equal, and it is
// taken in long long so that it cannot overflow an int.
int NuvLoadingScene::ScreenPenalty(int width, int height) {
    long long pixels = static_cast<long long>(width) * height;
    if (pixels >= 1920LL * 1080)
        return 0;
    if (pixels >= 1280LL * 720)
        return 1;
    if (pixels >= 1024LL * 600)
        return 2;
    if (pixels >= 640LL * 480)
        return 3;
    return 4;
}

std::string NuvLoadingScene::VersionText() {
    return "V" + std::string(NuvBuildConfig::BUILD_VERSION) + " (" +
           std::string(NuvBuildConfig::BUILD_CODE_VERSION) + ")";
}

std::string NuvLoadingScene::VersionLine(int qualityLevel) {
    return VersionText() + " Q" + std::to_string(qualityLevel);
}

std::string NuvLoadingScene::PercentText(float progress) {
    // Whole percents, halves away from zero; at most "100", so never a group separator.
    return std::to_string(std::lround(progress * 100.0f)) + "%";
}

void NuvLoadingScene::Awake() {
    // The first visit makes the toolkit hub, which credits the wallet before the main scene; no
    // banner over the loading screen.
    if (NuvAds* ads = NuvTools::Ads())
        ads->HideBanner();
    // An error while choosing the quality must not keep the game from loading, so it ends here and
    // Start can still run at the fallback level.
    try {
        CheckAutoQuality();
        if (IsBlank(nextSceneName))
            showFeaturedGame = false;
    } catch (const std::exception& error) {
        engine::log::Error(std::string("NuvLoadingScene: ") + error.what());
        SetQualityLevel(kFallbackQuality, true);
    }
}

void NuvLoadingScene::CheckAutoQuality() {
    if (GetQualityLevel() == engine::QualitySettings::kAutomaticLevel)
        SelectAutomaticQuality();
}

void NuvLoadingScene::SelectAutomaticQuality() {
    overallQuality = ApplyAutomaticQuality();
}

int NuvLoadingScene::ApplyAutomaticQuality() {
    int system = engine::SystemInfo::systemMemorySize();
    int graphics = engine::SystemInfo::graphicsMemorySize();
    int cpus = std::clamp(engine::SystemInfo::processorCount(), 1, 4);
    engine::log::Info("systemMemorySize: " + std::to_string(system));
    engine::log::Info("graphicsMemorySize: " + std::to_string(graphics));
    engine::log::Info("vram: " + std::to_string(system - graphics));
    engine::log::Info("cpus: " + std::to_string(cpus));
    int level = MemoryScore(cpus, system, graphics);
    level -= ScreenPenalty(engine::Screen::width(), engine::Screen::height());
    // Maps the score onto levels 0 to 5. A score of 6 on a 1920 x 1080 screen gives 6 - 0 - 1 = 5;
    // a score of 1 at 640 x 480 gives 1 - 3 - 1 = -3, which clamps to 0.
    level = std::clamp(level - 1, 0, 5);
    if (DropsAntiAliasing())
        engine::QualitySettings::SetAntiAliasing(0);
    SetQualityLevel(level, true);
    return level;
}

void NuvLoadingScene::Start() {
    // A second call would start a second load next to the first.
    if (loadingStarted)
        return;
    loadingStarted = true;
    ShowProgress(0);
    if (versionText)
        versionText->text = VersionLine(GetQualityLevel());
    if (featuredGame)
        featuredGame->gameObject().SetActive(showFeaturedGame);
    StartCoroutine(StartLoad(nextSceneName));
}

void NuvLoadingScene::ShowProgress(float progress) {
    if (percentage)
        percentage->text = PercentText(progress);
    if (imageBar)
        imageBar->fillAmount = progress;
}

engine::Routine NuvLoadingScene::StartLoad(std::string sceneName) {
    // The loading scene has to be the only scene loaded. Otherwise the routine ends before any
    // load begins, and the bar stays at 0%.
    if (engine::SceneManager::sceneCount() >= 2) {
        engine::log::Error(kTwoScenesError);
        co_await engine::NextFrame{};
        co_return;
    }
    if (NuvAds* ads = NuvTools::Ads())
        ads->HideBanner();
    // The wait uses real time because a game paused through NuvTools::PauseGame has a time scale
    // of 0, and a scaled wait would not end.
    co_await engine::WaitForSecondsRealtime{kWaitBeforeLoad};
    percent_ = 0;
    if (!IsBlank(sceneName)) {
        operation_ = engine::SceneManager::LoadSceneAsync(sceneName);
        // The name is used up here, so a later visit that sets none goes to the main scene. The
        // coroutine took its own copy as a parameter and is not affected.
        nextSceneName.clear();
    } else {
        operation_ = engine::SceneManager::LoadSceneAsync(kMainSceneBuildIndex);
    }
    while (!operation_->isDone()) {
        percent_ = operation_->progress();
        ShowProgress(percent_);
        co_await engine::NextFrame{};
    }
    // The loop ends without showing the final progress, so the full bar is set here and given two
    // frames to appear.
    ShowProgress(1);
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
}

}  // namespace railmoor
