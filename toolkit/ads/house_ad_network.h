#pragma once
// The game's own ad network, inside the game: no network traffic, no tracking, nothing sent
// anywhere. Its placements become ready after a delay; its banner is the game's own art at a
// network banner's size; its full-screen "videos" are live films of the railway (HouseFilm) with a
// countdown and a skip button, ending Finished, Skipped or Failed as an SDK reports it. Fill rate,
// delays and a forced result are settings, so tests can make it fail, skip or have nothing ready.
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "toolkit/ads/ad_sdk.h"

namespace engine {
class GameObject;
}

namespace railmoor {

class HouseFilm;

struct HouseAdSettings {
    // Real seconds from a load request (or a shown film) until the placement is ready.
    float readySeconds = 3;
    // Share of loads that fill; 0 never fills, 1 always does.
    float fillRate = 1;
    // How every film ends when set: Failed at once, Skipped at the skip button's time, Finished at
    // its end. Unset, the film plays and the player decides.
    std::optional<AdShowResult> forcedResult;
    float filmSeconds = 15;
    float skipAfterSeconds = 5;
    unsigned seed = 20161;
};

class HouseAdNetwork : public engine::Component, public AdSdk {
  public:
    static HouseAdSettings& Settings();
    // Every film's end: its placement and how it ended.
    static engine::Event<std::string, AdShowResult>& FilmEndedEvent();

    void SetDebugMode(bool) override {}
    void AddListener(AdSdkListener* listener) override;
    void RemoveListener(AdSdkListener* listener) override;
    void Initialize(const std::string& gameId, bool testMode) override;
    void BannerSetPosition(int position) override;
    void BannerLoad(const std::string& placementId, std::function<void()> loaded,
                    std::function<void(const std::string&)> failed) override;
    void BannerShow(const std::string& placementId, std::function<void()> shown) override;
    void BannerHide(bool destroy) override;
    void Show(const std::string& placementId) override;

    bool initialized() const { return initialized_; }
    bool filmPlaying() const { return film_ != nullptr; }
    HouseFilm* film() const { return film_; }

    void Update() override;
    void OnDestroy() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    struct Pending {
        double due;  // real time
        std::function<void()> action;
    };
    void After(float seconds, std::function<void()> action);
    bool Fills();
    void LoadVideoPlacement(const std::string& placementId);
    void FilmEnded(const std::string& placementId, AdShowResult result);
    void BuildBannerView();
    template <typename F>
    void Tell(F&& f);

    std::vector<AdSdkListener*> listeners_;
    std::vector<Pending> pending_;
    std::vector<std::string> readyPlacements_;
    bool initialized_ = false;
    bool bannerLoaded_ = false;
    int bannerPosition_ = 1;
    engine::GameObject* bannerView_ = nullptr;
    HouseFilm* film_ = nullptr;
    std::mt19937 random_{Settings().seed};
};

}  // namespace railmoor
