#pragma once
// The mission convoy's crash: the convoy is a physical body from the start, and its first
// collision while the mission is in game play breaks couplings, plays the derailment sound,
// puts the camera high over the wreck circling it, shows the mission-failed panel and returns to
// the main menu five seconds later. Later collisions only replay the crash sound. The mission
// mode plugs in what this needs from it; each seam left empty is skipped.
#include <functional>

#include "engine/core/component.h"
#include "toolkit/scene_names.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

namespace railmoor {

class SmoothFollow3D;

class DerailDetection : public engine::Component {
  public:
    static constexpr const char* kConvoyTag = names::kConvoyTag;
    static constexpr float kBackToMenuDelay = 5;
    static constexpr float kWreckCameraDistance = 100;
    static constexpr float kWreckCameraHeight = 100;
    static constexpr float kWreckTurnRate = 20;  // degrees a second
    static constexpr float kWreckNearPlane = 0.1f;

    engine::AudioSource* soundDerail = nullptr;
    engine::AudioSource* soundCrash = nullptr;
    // The main camera's follow component, once the wreck camera is on.
    SmoothFollow3D* smoothFollow3D = nullptr;
    // What the wreck camera follows; it turns so the camera circles the wreck.
    engine::Transform* centerOfMass = nullptr;
    // A derailment of this convoy is in progress. Kept per convoy, so a convoy destroyed before
    // its return to the menu leaves nothing behind for the next mission.
    bool derailed = false;

    // Whether the mission is in game play; unset, collisions are ignored.
    std::function<bool()> inGamePlay;
    std::function<void()> showMissionFailed;
    std::function<void()> hideMessagePanels;
    std::function<void()> quitToMenu;

    DerailDetection();
    // Hits from the convoy's own cars (anything under the same convoy root) do not count.
    void OnCollisionEnter(const engine::Collision& collision) override;
    // The derailment itself, as the first counting hit starts it: couplings broken, the sound,
    // the wreck camera, the mission-failed panel and the return to the menu in five seconds.
    // Once per convoy.
    void Derail();
    void Update() override;
    bool WantsFixedUpdate() const override { return false; }

    // Uncouples cars of the convoy tagged "Convoy": with exactly two children both joints go;
    // with fewer than five every joint from the second child on; otherwise two joints picked at
    // random among the children 2 .. count - 3. Nothing without a tagged object.
    static void BreakConvoy();
    void BackToMainMenu();

  private:
    void WreckCamera();
};

}  // namespace railmoor
