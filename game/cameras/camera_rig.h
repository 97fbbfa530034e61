#pragma once
// The main camera and the camera behaviours on it, looked up afresh whenever a view is set up,
// and the hand-over when a convoy goes: nothing of the camera may hang on to the old convoy.
#include "game/track/find_below.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace railmoor {

class CabController;
class CameraController;
class NuvOrbitCamera;
class SmoothFollow3D;
class ViewPortCamera;

struct CameraRig {
    engine::Camera* camera = nullptr;
    SmoothFollow3D* follow = nullptr;
    ViewPortCamera* viewPort = nullptr;
    NuvOrbitCamera* orbit = nullptr;
    CameraController* controller = nullptr;
    CabController* cabOverlays = nullptr;

    // The scene's main camera; `camera` is null when there is none.
    static CameraRig Main();
    engine::Transform& transform() const;
    // The cab overlays and every cab interior off.
    void HideCab() const;
};

// The convoy is about to be destroyed: the main camera leaves it if it hangs below it, and no
// camera behaviour keeps a target, look-at point or viewpoint inside it.
void ReleaseCameras(engine::GameObject& convoy);

}  // namespace railmoor
