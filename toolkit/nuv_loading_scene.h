#pragma once
// The loading scene every scene switch passes through. On the first visit of a run at the
// automatic quality level it picks a level for the device from its memory, processors and screen;
// it shows the version line and a progress bar, waits a moment of real time and then loads the
// next scene asynchronously, replacing itself.
#include <memory>
#include <string>

#include "engine/core/component.h"

namespace engine {
class AsyncOperation;
class Image;
class Text;
}  // namespace engine

namespace railmoor {

class NuvLoadingScene : public engine::Component {
  public:
    // The main scene, loaded when no next scene is named.
    static constexpr int kMainSceneBuildIndex = 2;
    // The quality level an error during the automatic choice falls back to.
    static constexpr int kFallbackQuality = 3;
    // Real seconds shown before the load begins.
    static constexpr float kWaitBeforeLoad = 0.35f;
    static constexpr const char* kTwoScenesError =
        "[NUVTOOLS ERROR] Cena (1) não encontrada... só existe uma cena ativa no Build Settings!!";

    engine::Text* percentage = nullptr;
    engine::Image* imageBar = nullptr;
    engine::Image* featuredGame = nullptr;
    engine::Text* versionText = nullptr;
    bool loadingStarted = false;
    // The score, then the level, of the last automatic choice.
    int overallQuality = 0;

    // Scene loaded next; empty (or blank) means the main scene.
    static inline std::string nextSceneName;
    static inline bool showFeaturedGame = false;

    void Awake() override;
    void Start() override;
    bool WantsFixedUpdate() const override { return false; }

    // Chooses a level only while the app runs at the automatic level.
    void CheckAutoQuality();
    void SelectAutomaticQuality();
    // Picks the device's level and sets it now (the settings screen's automatic choice too);
    // returns the level.
    static int ApplyAutomaticQuality();

    // The quality score for these figures before the screen penalty, and the penalty itself.
    static int MemoryScore(int processorCount, int systemMegabytes, int graphicsMegabytes);
    static int ScreenPenalty(int width, int height);
    // "V1.0.3 (10326)": the build's version and code, as `railmoor --version` prints them.
    static std::string VersionText();
    // "V1.0.3 (10326) Q5" at level 5.
    static std::string VersionLine(int qualityLevel);
    // Progress 0..1 as "0%" .. "100%", rounded to a whole percent.
    static std::string PercentText(float progress);

  private:
    engine::Routine StartLoad(std::string sceneName);
    void ShowProgress(float progress);

    std::shared_ptr<engine::AsyncOperation> operation_;
    float percent_ = 0;
};

}  // namespace railmoor
