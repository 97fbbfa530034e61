#pragma once
// The driving HUD's board at the top of the screen: the next station and how far it is, and,
// when a tight curve comes within a kilometre, how far ahead it begins and the speed it takes.
#include <memory>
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

    engine::Text* station = nullptr;
    engine::Text* distance = nullptr;
    engine::GameObject* curveWarning = nullptr;
    engine::Text* curveText = nullptr;

    RouteBoard();
    ~RouteBoard() override;

    // "2.4 KM" from a kilometre up, "650 M" below it.
    static std::string DistanceText(float metres);
    // "CURVE IN 600 M - TAKE IT BELOW 61 KM/H".
    static std::string CurveText(float metres, float safeSpeed);

    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

  private:
    // The safe speeds depend on the train; the path is the scene's one.
    std::unique_ptr<RouteAhead> route_;
    Train::TrainModels routeModel_{};
};

}  // namespace railmoor
