#pragma once
// The driving HUD's board at the top of the screen: the next station and how far its platform
// zone begins, "STOP NOW" while the locomotive is inside the zone, a notice for a moment when a
// station is passed without stopping, and, when a tight curve comes within a kilometre, how far
// ahead it begins and the speed it takes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "game/data/train.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace railmoor {

class RouteAhead;

class RouteBoard : public engine::Component {
  public:
    static constexpr float kCurveHorizon = 1000;
    static constexpr const char* kStopNow = "STOP NOW";
    // Game seconds the "<CITY> PASSED" notice stays up.
    static constexpr float kPassedSeconds = 4;

    engine::Text* station = nullptr;
    engine::Text* distance = nullptr;
    engine::GameObject* curveWarning = nullptr;
    engine::Text* curveText = nullptr;
    engine::GameObject* passedNotice = nullptr;
    engine::Text* passedText = nullptr;

    RouteBoard();
    ~RouteBoard() override;

    // "2.4 KM" from a kilometre up, "650 M" below it.
    static std::string DistanceText(float metres);
    // "CURVE IN 600 M - TAKE IT BELOW 61 KM/H".
    static std::string CurveText(float metres, float safeSpeed);

    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    // Follows the zone the locomotive is in; leaving one it did not stop in says so.
    void TrackZone(std::optional<int32_t> insideCity, int32_t leaving);

    // The safe speeds depend on the train; the path is the scene's one.
    std::unique_ptr<RouteAhead> route_;
    Train::TrainModels routeModel_{};
    // The city whose zone the locomotive is inside, -1 out of any.
    int32_t insideCity_ = -1;
    float passedLeft_ = 0;
};

}  // namespace railmoor
