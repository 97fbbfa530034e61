#include "content/parts/camera_points.h"

#include <string>

#include "content/parts/vehicle_parts.h"
#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "game/cameras/head_movement.h"
#include "toolkit/scene_names.h"

namespace railmoor::parts {

namespace {

using engine::Vector3;

// A viewpoint and the point of the engine it looks at, in the body's frame, per unit of half
// length along z.
struct Viewpoint {
    Vector3 from, at;
};

}  // namespace

void AddCameraPoints(VehicleParts& vehicle, const Vector3& driverEye, float length) {
    engine::GameObject& pivot =
        vehicle.AddChild(names::kPivotMenuCameras, driverEye - Vector3{0, 2, 0});
    // The driver's head in the cab view, switched on by the view itself.
    engine::GameObject* head = engine::CreateGameObject("CabHead", &pivot.transform());
    head->transform().SetLocalPosition({0, 2, 0});
    auto* sway = head->AddComponent<HeadMovement>();
    sway->takesCameraAtStart = false;
    sway->pressSwitchesNode = false;
    const float h = length / 2;
    // Front quarter low, the far side, high over the train behind, and nearly head on.
    const Viewpoint views[] = {
        {{7, 2.2f, h + 10}, {0, 2, h * 0.2f}},
        {{-16, 4.5f, h * 0.3f}, {0, 2, -h * 0.2f}},
        {{10, 11, -h - 18}, {0, 2, h * 0.3f}},
        {{-3.5f, 1.6f, h + 20}, {0, 2.4f, 0}},
    };
    int i = 0;
    for (const Viewpoint& v : views) {
        engine::GameObject& point =
            vehicle.AddChild(names::kPivotCameraPrefix + std::to_string(i++), v.from);
        point.transform().SetLocalRotation(
            engine::Quaternion::LookRotation((v.at - v.from).Normalized()));
    }
}

}  // namespace railmoor::parts
