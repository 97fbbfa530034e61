#include "content/parts/vehicle_parts.h"

#include <map>
#include <memory>

#include "content/parts/wheel_spin.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace railmoor::parts {

namespace {

struct BodyMeshes {
    std::shared_ptr<engine::Mesh> paint, glass, lamps;
};

std::map<std::string, BodyMeshes, std::less<>>& Cache() {
    static std::map<std::string, BodyMeshes, std::less<>> cache;
    return cache;
}

engine::GameObject& Child(std::string name, engine::Transform& parent) {
    return *engine::CreateGameObject(std::move(name), &parent);
}

engine::Material PaintMaterial() {
    engine::Material m;
    m.useVertexColor = true;
    m.smoothness = 0.35f;
    return m;
}

engine::Material GlassMaterial() {
    engine::Material m;
    m.useVertexColor = true;
    m.smoothness = 0.9f;
    return m;
}

engine::Material LampMaterial() {
    engine::Material m;
    m.useVertexColor = true;
    m.emission = engine::Color{0.85f, 0.8f, 0.65f, 1};
    return m;
}

void AddRenderer(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                 engine::Material material) {
    object.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace

VehicleParts::VehicleParts(engine::GameObject& vehicle, std::string meshKey)
    : root(vehicle),
      pivot(Child("MeshPivot", vehicle.transform()).transform()),
      body(Child("Body", pivot)),
      colliders(Child("Colliders", vehicle.transform())),
      wheels(*vehicle.AddComponent<WheelSpin>()),
      key_(std::move(meshKey)) {
    colliders.SetActive(false);
    bool cached = Cache().contains(key_);
    paint.SetRecording(!cached);
    glass.SetRecording(!cached);
    lamps.SetRecording(!cached);
}

engine::GameObject& VehicleParts::AddChild(std::string name, const engine::Vector3& position) {
    engine::GameObject& child = Child(std::move(name), pivot);
    child.transform().SetLocalPosition(position);
    return child;
}

void VehicleParts::Finish(float centreZ) {
    auto [it, fresh] = Cache().try_emplace(key_);
    BodyMeshes& meshes = it->second;
    if (fresh) {
        meshes.paint = paint.Build(key_ + " body");
        if (!glass.empty())
            meshes.glass = glass.Build(key_ + " glass");
        if (!lamps.empty())
            meshes.lamps = lamps.Build(key_ + " lamps");
    }
    body_bounds_ = meshes.paint->bounds;
    pivot.SetLocalPosition({0, 0, centreZ - body_bounds_.center.z});
    AddRenderer(body, meshes.paint, PaintMaterial());
    if (meshes.glass)
        AddRenderer(Child("Glass", body.transform()), meshes.glass, GlassMaterial());
    if (meshes.lamps)
        AddRenderer(Child("Lamps", body.transform()), meshes.lamps, LampMaterial());
}

}  // namespace railmoor::parts
