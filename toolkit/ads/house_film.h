#pragma once
// A house "video": a live film of the railway. A camera of its own flies along the line for the
// film's length over everything else, with the house network's caption, a countdown and a skip
// button that appears after a few seconds. It runs on real time and holds the game's time while it
// plays, as a full-screen ad does on a phone. The line it flies along is given by the scene
// (SetRoute); without one it circles the scene's centre.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "toolkit/ads/ad_sdk.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Text;
}  // namespace engine

namespace railmoor {

class HouseFilm : public engine::Component {
  public:
    static constexpr const char* kCameraName = "HouseFilmCamera";
    static constexpr const char* kOverlayName = "HouseFilmOverlay";
    static constexpr const char* kSkipButtonName = "ButtonSkip";
    static constexpr float kFlightSpeed = 38;  // metres per second along the line
    static constexpr float kHeight = 14;
    static constexpr float kLookAhead = 70;
    // The film's own canvas; everything below it is hidden while the film plays.
    static constexpr int kOverlayOrder = 1000;

    // Points along the line the films fly over; cleared with an empty list.
    static void SetRoute(std::vector<engine::Vector3> points);
    static const std::vector<engine::Vector3>& Route();

    float length = 15;
    float skipAfter = 5;
    std::optional<AdShowResult> forcedResult;
    // Where along the route the flight starts, in metres.
    float startDistance = 0;
    // Told once, when the film ends for any reason.
    std::function<void(AdShowResult)> onEnded;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    bool WantsFixedUpdate() const override { return false; }

    void Skip();
    float elapsed() const { return elapsed_; }
    bool skipOffered() const;
    engine::Button* skipButton() const { return skip_button_; }
    const std::string& countdownText() const;

  private:
    void End(AdShowResult result);
    void PlaceCamera();
    void BuildOverlay();
    // The game's own canvases stay off while the film is on screen.
    void HideGameCanvases();
    void RestoreGameCanvases();

    float elapsed_ = 0;
    bool ended_ = false;
    bool paused_game_ = false;
    engine::GameObject* camera_ = nullptr;
    engine::GameObject* overlay_ = nullptr;
    engine::Text* countdown_ = nullptr;
    engine::Button* skip_button_ = nullptr;
};

}  // namespace railmoor
