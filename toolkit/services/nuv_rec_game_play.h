#pragma once
// Gameplay recording: this game records nothing. The service hides its recording canvas and stop
// buttons, answers that recording is unavailable, and its button disables or hides itself.
#include <cstdint>

#include "engine/core/component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace railmoor {

enum class NuvRecGamePlayPosition : int32_t {
    TOP_LEFT = 0,
    MIDDLE_LEFT = 1,
    BOTTOM_LEFT = 2,
    BOTTOM_CENTER = 3,
    BOTTOM_RIGHT = 4,
    MIDDLE_RIGHT = 5,
    TOP_RIGHT = 6,
    TOP_CENTER = 7,
};

class NuvRecGamePlay : public engine::Component {
  public:
    engine::GameObject* recGamePlayCanvas = nullptr;
    engine::GameObject* stopButtonFaceCam = nullptr;
    engine::GameObject* stopButtonScreenOnly = nullptr;
    float count = 0;

    void AwakeCustom();
    bool IsRecording() const { return false; }
    bool RecordingAvailable() const { return false; }
    bool ShowCamPreview() const { return false; }
    void ShowRecGamePlay(NuvRecGamePlayPosition) {}
    void StartRecording() {}
    void StopRecording();
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }
};

class NuvRecGamePlayButton : public engine::Component {
  public:
    enum class ButtonStyle : int32_t { HIDE_BUTTON = 0, DISABLE_BUTTON = 1 };
    ButtonStyle ifRecodingNotSupported = ButtonStyle::HIDE_BUTTON;

    void OnEnable() override;
    void OnDisable() override;
    void UpdateState();
    bool WantsFixedUpdate() const override { return false; }
};

}  // namespace railmoor
