/*
 * Exposes the camera button's press and release as named methods and passes a press to the current
 * locomotive; without one, the press does nothing.
 */
#include "game/cameras/button_change_camera.h"

#include "game/cameras/camera_subject.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

ButtonChangeCamera::ButtonChangeCamera() {
    RegisterMethod("OnButtonChangeCameraDown", [this] { OnChangeCameraDown(); });
    RegisterMethod("OnButtonChangeCameraUp", [this] { OnChangeCameraUp(); });
}

void ButtonChangeCamera::OnChangeCameraDown() {
    if (VortTrainEngine* locomotive = CameraSubject())
        locomotive->OnButtonChangeCameraDown();
}

}  // namespace railmoor
