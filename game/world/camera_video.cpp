#include "game/world/camera_video.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "game/track/vort_train_engine.h"

namespace railmoor {

void CameraVideo::Start() {
    // The authored offset is the camera's own local pose.
    pos = transform().localPosition();
    rot = transform().localEulerAngles();
    pose_.Load(gameObject().name(), pos, rot);
}

void CameraVideo::Update() {
    if (!found_locomotive_) {
        found_locomotive_ = engine::FindObjectOfType<VortTrainEngine>() != nullptr;
        if (found_locomotive_)
            transform().SetLocalScale(engine::Vector3::one);
        return;
    }
    engine::GameObject* dummy = engine::GameObject::Find(movingDummie);
    auto* camera = GetComponent<engine::Camera>();
    if (!dummy || !camera)
        return;
    camera->fieldOfView = fd;
    if (transform().parent() != &dummy->transform())
        transform().SetParent(&dummy->transform(), false);
    transform().SetLocalPosition(pos);
    transform().SetLocalEulerAngles(rot);
    pose_.Save(pos, rot);

    engine::GameObject* target = moveCamera ? engine::GameObject::Find(targetPosition) : nullptr;
    if (!target)
        return;
    engine::Transform& flying = dummy->transform();
    engine::Vector3 goal = target->transform().position();
    float remaining = (goal - flying.position()).Magnitude();
    float step = speed * engine::Time::deltaTime() * 100;
    // A step that reaches the target counts as arriving too: a fast flight would otherwise
    // hop over the arrival sphere and back for ever.
    if (remaining <= kArrivedDistance || step >= remaining) {
        flying.SetLocalPosition(engine::Vector3::zero);
        return;
    }
    flying.LookAt(goal);
    flying.SetPosition(flying.position() + flying.forward() * step);
}

}  // namespace railmoor
