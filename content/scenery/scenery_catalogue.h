#pragma once
// The trees, shrubs and rocks of each region, by name: a shared vertex-coloured mesh per item
// for instanced planting along the line, and a template "Scenery/<region>/<name>" per item for
// placing one by hand.
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/vector3.h"
#include "engine/render/material.h"
#include "game/data/weather_names.h"

namespace engine {
class InstancedMeshRenderer;
class Mesh;
class Transform;
}  // namespace engine

namespace railmoor::scenery {

struct SceneryItem {
    std::string_view name;
    float weight;  // how often it grows among its region's items
};

// The region's items, the commonest first.
std::span<const SceneryItem> SceneryItems(CityAnbient region);
// The item's mesh (built once, shared), or null for a name the region does not have.
std::shared_ptr<engine::Mesh> SceneryMesh(CityAnbient region, std::string_view name);
// The material every item is drawn with: its colours are in the mesh.
engine::Material SceneryMaterial();
std::string SceneryTemplatePath(CityAnbient region, std::string_view name);

void RegisterSceneryTemplates();

// Plants `count` items of the region, chosen by weight, at random spots within `radius` of
// `centre` on the parent's ground plane (y of `centre`), each turned and sized a little
// differently: one instanced renderer per item under a new child "Scenery" of `parent`. The
// same seed gives the same patch.
engine::Transform& AddSceneryPatch(engine::Transform* parent, CityAnbient region,
                                   const engine::Vector3& centre, float radius, int count,
                                   uint32_t seed);

}  // namespace railmoor::scenery
