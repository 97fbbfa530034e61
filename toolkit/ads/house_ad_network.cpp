/*
 * Plays the part of an ad SDK inside the game, with delays and fill chances instead of requests to
 * a server. Load requests queue an action in pending_, and Update runs it once its real time has
 * come; the action then reports to the listeners or the caller's callbacks. A video placement goes
 * round in a circle: it loads, becomes ready, is used up by Show, and loads again when its film
 * ends. Films need Initialize first.
 */
#include "toolkit/ads/house_ad_network.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "toolkit/ads/ad_banner_size.h"
#include "toolkit/ads/house_film.h"

namespace railmoor {

using engine::Color;
using engine::GameObject;

const char* ToString(AdShowResult result) {
    switch (result) {
        case AdShowResult::Failed:
            return "Failed";
        case AdShowResult::Skipped:
            return "Skipped";
        case AdShowResult::Finished:
            return "Finished";
    }
    return "Failed";
}

// One set of settings shared by every network object. Apart from the seed they are read at each
// use, so a change counts from the next load or film.
HouseAdSettings& HouseAdNetwork::Settings() {
    static HouseAdSettings settings;
    return settings;
}

engine::Event<std::string, AdShowResult>& HouseAdNetwork::FilmEndedEvent() {
    static engine::Event<std::string, AdShowResult> event{"FilmEnded"};
    return event;
}

template <typename F>
void HouseAdNetwork::Tell(F&& f) {
    // A copy: a listener may leave while it is told.
    std::vector<AdSdkListener*> listeners = listeners_;
    for (AdSdkListener* listener : listeners)
        f(*listener);
}

void HouseAdNetwork::AddListener(AdSdkListener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end())
        listeners_.push_back(listener);
}

void HouseAdNetwork::RemoveListener(AdSdkListener* listener) {
    std::erase(listeners_, listener);
}

// Even with no delay the action is only queued, so a callback does not run inside the call that
// asked for it. Real time keeps the delays running while a film holds the game.
void HouseAdNetwork::After(float seconds, std::function<void()> action) {
    pending_.push_back({engine::Time::realtimeSinceStartup() + seconds, std::move(action)});
}

// Rates of 0 and 1 draw no random number. Between them, a draw from 0 up to 1 is compared with the
// rate, so 0.25 fills about one load in four.
bool HouseAdNetwork::Fills() {
    const float rate = Settings().fillRate;
    if (rate >= 1)
        return true;
    if (rate <= 0)
        return false;
    return std::uniform_real_distribution<float>(0, 1)(random_) < rate;
}

void HouseAdNetwork::Initialize(const std::string&, bool) {
    if (initialized_)
        return;
    initialized_ = true;
    // Seeding again here picks up a seed set after the object was constructed, and makes the run
    // of fills and film starts repeatable.
    random_.seed(Settings().seed);
    // This is the one placement that ever gets loaded, so Show refuses every other id.
    LoadVideoPlacement("rewardedVideo");
}

void HouseAdNetwork::LoadVideoPlacement(const std::string& placementId) {
    After(Settings().readySeconds, [this, placementId] {
        if (!Fills()) {
            // No fill this time; a network asks again a little later.
            LoadVideoPlacement(placementId);
            return;
        }
        if (std::find(readyPlacements_.begin(), readyPlacements_.end(), placementId) ==
            readyPlacements_.end())
            readyPlacements_.push_back(placementId);
        Tell([&](AdSdkListener& l) { l.OnPlazadReady(placementId); });
    });
}

void HouseAdNetwork::BannerSetPosition(int position) {
    bannerPosition_ = position;
}

void HouseAdNetwork::BannerLoad(const std::string&, std::function<void()> loaded,
                                std::function<void(const std::string&)> failed) {
    After(Settings().readySeconds, [this, loaded = std::move(loaded), failed = std::move(failed)] {
        bannerLoaded_ = Fills();
        if (bannerLoaded_)
            loaded();
        else
            failed("no fill");
    });
}

// Without a filled load this returns and `shown` is not called; otherwise `shown` runs before the
// call returns. The view is built once and reused until it is destroyed.
void HouseAdNetwork::BannerShow(const std::string&, std::function<void()> shown) {
    if (!bannerLoaded_)
        return;
    if (!bannerView_)
        BuildBannerView();
    bannerView_->SetActive(true);
    shown();
}

void HouseAdNetwork::BannerHide(bool destroy) {
    if (!bannerView_)
        return;
    if (destroy) {
        engine::Destroy(bannerView_);
        bannerView_ = nullptr;
        // After a destroy a new BannerLoad is needed; after a plain hide BannerShow can bring the
        // view back at once.
        bannerLoaded_ = false;
    } else {
        bannerView_->SetActive(false);
    }
}

void HouseAdNetwork::BuildBannerView() {
    // The network's own view: drawn in screen pixels at a network banner's size, over the game.
    bannerView_ = engine::CreateGameObject("HouseBanner", &transform());
    auto* canvas = bannerView_->AddComponent<engine::Canvas>();
    canvas->sortingOrder = 900;
    const int width = engine::Screen::width(), height = engine::Screen::height();
    const float tall =
        static_cast<float>(ad_banner::HeightPixels(width, height, engine::Screen::dpi()));
    // Width follows from height by the banner's proportions: 150 pixels tall on a phone gives 150
    // x 6.4 = 960 wide.
    const float wide =
        tall *
        (ad_banner::IsTablet(width, height, engine::Screen::dpi()) ? 728.0f / 90 : 320.0f / 50);
    GameObject* strip = engine::CreateGameObject("Strip", &bannerView_->transform());
    auto& rect = engine::RectTransform::Of(*strip);
    rect.SetAnchorMin({0.5f, 1});
    rect.SetAnchorMax({0.5f, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({wide, tall});
    strip->AddComponent<engine::Image>()->color = Color{0.1f, 0.2f, 0.32f, 1};
    GameObject* line = engine::CreateGameObject("Text", &strip->transform());
    engine::RectTransform::Of(*line).Stretch(tall * 0.2f, 0, tall * 0.2f, 0);
    auto* text = line->AddComponent<engine::Text>();
    text->text = "RAILMOOR  -  TWELVE CITIES";
    text->font = "fonts/DejaVuSans-Bold";
    // Short enough for one line at a phone banner's proportions (320 x 50).
    text->fontSize = static_cast<int>(tall * 0.32f);
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = Color{0.98f, 0.82f, 0.4f, 1};
    text->raycastTarget = false;
}

void HouseAdNetwork::Show(const std::string& placementId) {
    auto ready = std::find(readyPlacements_.begin(), readyPlacements_.end(), placementId);
    if (!initialized_ || ready == readyPlacements_.end() || film_) {
        // A refusal still ends with a finish callback, so a listener waiting for the result is not
        // left hanging.
        Tell([&](AdSdkListener& l) { l.OnPlazadDidError("placement not ready: " + placementId); });
        Tell([&](AdSdkListener& l) { l.OnPlazadDidFinish(placementId, AdShowResult::Failed); });
        return;
    }
    readyPlacements_.erase(ready);
    GameObject* object = engine::CreateGameObject("HouseFilm", &transform());
    film_ = object->AddComponent<HouseFilm>();
    film_->length = Settings().filmSeconds;
    film_->skipAfter = Settings().skipAfterSeconds;
    film_->forcedResult = Settings().forcedResult;
    film_->startDistance = std::uniform_real_distribution<float>(0, 20000)(random_);
    film_->onEnded = [this, placementId](AdShowResult result) { FilmEnded(placementId, result); };
    Tell([&](AdSdkListener& l) { l.OnPlazadDidStart(placementId); });
}

void HouseAdNetwork::FilmEnded(const std::string& placementId, AdShowResult result) {
    // Cleared before anyone is told, so filmPlaying() is already false inside the callbacks.
    film_ = nullptr;
    LoadVideoPlacement(placementId);
    Tell([&](AdSdkListener& l) { l.OnPlazadDidFinish(placementId, result); });
    if (FilmEndedEvent().HasSubscribers())
        FilmEndedEvent().Raise(placementId, result);
}

void HouseAdNetwork::Update() {
    if (pending_.empty())
        return;
    const double now = engine::Time::realtimeSinceStartup();
    for (std::size_t i = 0; i < pending_.size();) {
        if (pending_[i].due > now) {
            ++i;
            continue;
        }
        // An action may queue another; the index then points at the next entry.
        std::function<void()> action = std::move(pending_[i].action);
        // Moved out and erased before it runs, because an action that queues another can make
        // pending_ reallocate.
        pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
        action();
    }
}

void HouseAdNetwork::OnDestroy() {
    // The queued actions and the film's handler capture this network, so both are dropped with it.
    // A film destroyed earlier has already reported Failed and left film_ null.
    pending_.clear();
    if (film_)
        film_->onEnded = nullptr;
    film_ = nullptr;
    listeners_.clear();
}

}  // namespace railmoor
