#pragma once
// Small closed paths and vehicle templates for the locomotive and convoy tests.
#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"
#include "game/track/train_path_item.h"

namespace railmoor::loco_fixtures {

// Segments of the given lengths laid out straight along +z, level, without curvature. The
// cursor only reads the lengths, so the last segment "closes" the loop by its length alone.
inline TrainPath Straight(const std::vector<float>& lengths) {
    TrainPath path(lengths.size());
    float z = 0;
    for (size_t i = 0; i < lengths.size(); ++i) {
        path[i].position = {0, 0, z};
        path[i].rotation = engine::Quaternion::identity;
        path[i].distance = lengths[i];
        path[i].horizont = 1;
        path[i].normalDir = 1;
        z += lengths[i];
    }
    return path;
}

// `count` samples round a horizontal circle, clockwise seen from above, every segment turning
// by the same angle: curveIntensity is that angle over the segment's length.
inline TrainPath Circle(std::size_t count, float radius) {
    TrainPath path(count);
    std::vector<engine::Vector3> points(count);
    for (std::size_t i = 0; i < count; ++i) {
        double angle =
            2.0 * 3.14159265358979323846 * static_cast<double>(i) / static_cast<double>(count);
        points[i] = {static_cast<float>(radius * std::sin(angle)), 0.0f,
                     static_cast<float>(radius * std::cos(angle))};
    }
    for (std::size_t i = 0; i < count; ++i) {
        engine::Vector3 next = points[(i + 1) % count];
        path[i].position = points[i];
        path[i].distance = engine::Vector3::Distance(points[i], next);
        path[i].rotation = engine::Quaternion::LookRotation(next - points[i]);
        path[i].horizont = 1;
        path[i].normalDir = 1;
        path[i].curveIntensity = (360.0f / static_cast<float>(count)) / path[i].distance;
    }
    return path;
}

// A body of this size (metres, x y z) centred in its object, drawn by a mesh renderer.
inline void AddBody(engine::Transform& parent, const std::string& name, engine::Vector3 size) {
    engine::GameObject* body = engine::CreateGameObject(name, &parent);
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->bounds = engine::Bounds{engine::Vector3::zero, size * 0.5f};
    body->AddComponent<engine::MeshRenderer>(mesh, engine::Material{});
}

// A wagon template the way the assembly looks it up: "MeshPivot/Body" with the renderer, and
// a "Colliders" child that the wagon switches off when it starts.
inline void RegisterWagonTemplate(const std::string& path, float length) {
    engine::Templates::Register(path, [length](engine::GameObject& root) {
        engine::GameObject* pivot = engine::CreateGameObject("MeshPivot", &root.transform());
        AddBody(pivot->transform(), "Body", {3, 4, length});
        engine::CreateGameObject("Colliders", &root.transform());
    });
}

// A locomotive object: the body renderer is the first child of "MeshPivot".
inline engine::GameObject* MakeLocomotiveObject(const std::string& name, float length) {
    engine::GameObject* locomotive = engine::CreateGameObject(name);
    engine::GameObject* pivot = engine::CreateGameObject("MeshPivot", &locomotive->transform());
    AddBody(pivot->transform(), "Cab", {3, 4, length});
    engine::CreateGameObject("Colliders", &locomotive->transform());
    return locomotive;
}

}  // namespace railmoor::loco_fixtures
