/*
 * Keeps finished meshes by key, so that objects with the same key share their geometry. A BodyKits
 * looks its key up when constructed and records shapes only if the key is new; Attach then builds
 * and stores the meshes, or takes the stored ones, and adds the renderers. SharedMesh does the
 * same for single parts, in a separate map.
 */
#include "content/parts/body_kits.h"

#include <map>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "toolkit/scene_names.h"

namespace railmoor::parts {

namespace {

// Glass and lamps stay null when their kits were empty, and Attach then adds no child for them.
struct Meshes {
    std::shared_ptr<engine::Mesh> paint, glass, lamps;
};

std::map<std::string, Meshes, std::less<>>& Cache() {
    static std::map<std::string, Meshes, std::less<>> cache;
    return cache;
}

engine::Material Material(float smoothness, const engine::Color& emission) {
    engine::Material m;
    m.useVertexColor = true;
    m.smoothness = smoothness;
    m.emission = emission;
    return m;
}

void AddRenderer(engine::GameObject& object, std::shared_ptr<engine::Mesh> mesh,
                 const engine::Material& material) {
    object.AddComponent<engine::MeshRenderer>(std::move(mesh), material);
}

}  // namespace

BodyKits::BodyKits(std::string key) : key_(std::move(key)) {
    bool cached = Cache().contains(key_);
    paint.SetRecording(!cached);
    glass.SetRecording(!cached);
    lamps.SetRecording(!cached);
}

const engine::Mesh& BodyKits::Attach(engine::GameObject& object) {
    // Finds or inserts in one lookup; fresh is true only for the first Attach under this key.
    auto [it, fresh] = Cache().try_emplace(key_);
    Meshes& meshes = it->second;
    if (fresh) {
        meshes.paint = paint.Build(key_);
        if (!glass.empty())
            meshes.glass = glass.Build(key_ + " glass");
        if (!lamps.empty())
            meshes.lamps = lamps.Build(key_ + " lamps");
    }
    AddRenderer(object, meshes.paint, Material(0.35f, engine::Color::black));
    if (meshes.glass)
        AddRenderer(*engine::CreateGameObject(names::kGlass, &object.transform()), meshes.glass,
                    Material(0.9f, engine::Color::black));
    if (meshes.lamps)
        AddRenderer(*engine::CreateGameObject("Lamps", &object.transform()), meshes.lamps,
                    Material(0.2f, {0.85f, 0.8f, 0.65f, 1}));
    // The reference stays valid because entries are never removed from the cache.
    return *meshes.paint;
}

std::shared_ptr<engine::Mesh> SharedMesh(const std::string& key,
                                         const std::function<void(MeshKit&)>& build) {
    static std::map<std::string, std::shared_ptr<engine::Mesh>, std::less<>> shared;
    // A new key gets a null slot first. Map entries do not move, so the reference holds even if
    // build asks for other shared meshes.
    auto& mesh = shared[key];
    if (!mesh) {
        MeshKit kit;
        build(kit);
        mesh = kit.Build(key);
    }
    return mesh;
}

}  // namespace railmoor::parts
