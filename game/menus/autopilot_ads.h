#pragma once
// The autopilot's dealings with advertising: it reports every full-screen request ("ad
// interstitial none", "ad interstitial shown", "ad rewarded CASH 500 finished"), and before a
// departure it can watch a rewarded film from the fuel or the cash panel and pick the next train
// in the carousel (so that every departure is a paid one), all through the HUD as a finger would.
#include <functional>
#include <optional>
#include <string>

#include "toolkit/nuv_billing.h"

namespace railmoor {

class AutopilotAds {
  public:
    enum class Video { None, Fuel, Cash };
    using Report = std::function<void(const std::string&)>;

    Video watch = Video::None;
    bool switchTrains = false;
    // Ad lines are written only by runs that deal with ads, so other runs read as before.
    bool reportAds = false;

    AutopilotAds() = default;
    AutopilotAds(const AutopilotAds&) = delete;
    AutopilotAds& operator=(const AutopilotAds&) = delete;
    ~AutopilotAds();

    void Attach(Report report);
    void Detach();
    // A new stop: the film and the train change are due again.
    void Arrived();
    // At a station, before pressing DEPART: true once all it wanted to do here is done.
    bool BeforeDeparture();

  private:
    // Frames to wait for a carousel that something without a close button covers (a fade).
    static constexpr int kPatienceFrames = 600;
    // Real seconds to wait for the network to have a film before pressing "watch" anyway.
    static constexpr double kFilmPatienceSeconds = 20;
    enum class Step { SwitchTrain, OpenPanel, PressWatch, WaitForFilm, ClosePanel, Done };

    bool SwitchTrain();
    void OnRequest(NuvInAppsCurrencyName currency, float amount, bool shown);
    void OnFilmEnded(const std::string& result);

    Report report_;
    bool attached_ = false;
    Step step_ = Step::Done;
    int switchFrom_ = -1;
    int waitedForCarousel_ = 0;
    double offeredAt_ = 0;
    std::optional<std::pair<NuvInAppsCurrencyName, float>> pending_;
    bool filmOver_ = false;
};

// "fuel", "cash"; nothing for other names.
std::optional<AutopilotAds::Video> VideoFromName(const std::string& name);

}  // namespace railmoor
