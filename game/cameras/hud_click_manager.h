#pragma once
// The driving HUD's free area: a press there in views 0, 2 and 4 hands the camera from the follow
// component to the orbit camera; `clickOutsideUI` says whether no such drag is in progress, and
// the orbit camera turns only while one is.
#include "engine/core/component.h"
#include "engine/ui/event_handlers.h"

namespace railmoor {

class NuvOrbitCamera;
class SmoothFollow3D;

class HUDClickManager : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
  public:
    static inline bool clickOutsideUI = true;
    NuvOrbitCamera* nuvCamera = nullptr;
    SmoothFollow3D* smoothFollow3D = nullptr;

    void Start() override;
    bool WantsFixedUpdate() const override { return false; }

    void clicked();
    void parouClick();
    static void setClick(bool click) { clickOutsideUI = click; }
    // Holds the drag orbit `degrees` round the locomotive (0 behind it, 90 on its right), as a
    // finger keeping it there would; the first call starts the drag. For the autopilot's pictures.
    static void HoldOrbit(float degrees);

    void OnPointerDown(engine::PointerEventData&) override { clicked(); }
    void OnPointerUp(engine::PointerEventData&) override { parouClick(); }

  private:
    // Views 0, 2 and 4 of the current locomotive.
    static bool OrbitView();
};

}  // namespace railmoor
