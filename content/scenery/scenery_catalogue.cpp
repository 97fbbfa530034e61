/*
 * Models the plants and rocks of each region from fixed tables of recipes, each pairing an item's
 * name and weight with a function that shapes it. SceneryMesh finds the recipe, builds the mesh on
 * first request and keeps it in a cache; the hand-placed templates and the planted patches both go
 * through it, so they share one mesh per item. AddSceneryPatch picks items by weight with a
 * generator seeded by the caller and collects their matrices in one instanced renderer per item.
 */
#include "content/scenery/scenery_catalogue.h"

#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "content/parts/mesh_kit.h"
#include "content/parts/nature.h"
#include "engine/core/game_object.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/resources/templates.h"

namespace railmoor::scenery {

namespace {

using engine::Color;
using engine::Vector3;
using parts::MeshKit;

// Items are modelled at the origin, so an instance matrix or a template's own transform alone
// decides where they stand.
constexpr Vector3 kGround{0, 0, 0};

// The builder is a plain function pointer, so the lambdas in the tables cannot capture anything;
// sizes and colours have to be written inside them.
struct Recipe {
    SceneryItem item;
    void (*build)(MeshKit&);
};

// clang-format off
const std::array<Recipe, 5> kDesert{{
    {{"Shrub", 4}, [](MeshKit& k) { parts::AddShrub(k, kGround, 1.1f, Color::FromRgba8(128, 122, 74), 1); }},
    {{"Saguaro", 2}, [](MeshKit& k) { parts::AddCactus(k, kGround, 6, 2); }},
    {{"SmallSaguaro", 2}, [](MeshKit& k) { parts::AddCactus(k, kGround, 3.5f, 3); }},
    {{"RedRock", 1.5f}, [](MeshKit& k) { parts::AddRock(k, kGround, 2.2f, Color::FromRgba8(166, 96, 64), false, 4); }},
    {{"Boulder", 1}, [](MeshKit& k) { parts::AddRock(k, kGround, 3.5f, Color::FromRgba8(184, 150, 112), false, 5); }},
}};
const std::array<Recipe, 5> kForest{{
    {{"Pine", 4}, [](MeshKit& k) { parts::AddConifer(k, kGround, 14, Color::FromRgba8(44, 86, 52), false, 11); }},
    {{"Oak", 3}, [](MeshKit& k) { parts::AddBroadleaf(k, kGround, 11, Color::FromRgba8(88, 66, 48), Color::FromRgba8(74, 118, 56), 12); }},
    {{"Birch", 2}, [](MeshKit& k) { parts::AddBroadleaf(k, kGround, 9, Color::FromRgba8(214, 208, 196), Color::FromRgba8(110, 142, 64), 13); }},
    {{"Bush", 3}, [](MeshKit& k) { parts::AddShrub(k, kGround, 1.6f, Color::FromRgba8(68, 104, 52), 14); }},
    {{"MossRock", 1}, [](MeshKit& k) { parts::AddRock(k, kGround, 1.8f, Color::FromRgba8(112, 118, 104), false, 15); }},
}};
const std::array<Recipe, 4> kSnow{{
    {{"SnowPine", 5}, [](MeshKit& k) { parts::AddConifer(k, kGround, 13, Color::FromRgba8(38, 72, 56), true, 21); }},
    {{"SnowFir", 3}, [](MeshKit& k) { parts::AddConifer(k, kGround, 8, Color::FromRgba8(44, 80, 62), true, 22); }},
    {{"BareTree", 2}, [](MeshKit& k) { parts::AddBroadleaf(k, kGround, 9, Color::FromRgba8(70, 58, 50), Color::clear, 23); }},
    {{"SnowRock", 1.5f}, [](MeshKit& k) { parts::AddRock(k, kGround, 2.4f, Color::FromRgba8(108, 110, 116), true, 24); }},
}};
// clang-format on

std::span<const Recipe> Recipes(CityAnbient region) {
    switch (region) {
        case CityAnbient::desert:
            return kDesert;
        case CityAnbient::snow:
            return kSnow;
        // Forest is also the fallback: a value outside the enum's named regions ends at the same
        // return.
        case CityAnbient::florest:
            break;
    }
    return kForest;
}

// Names are searched within one region only, so a name from another region's table gives null.
const Recipe* FindRecipe(CityAnbient region, std::string_view name) {
    for (const Recipe& recipe : Recipes(region))
        if (recipe.item.name == name)
            return &recipe;
    return nullptr;
}

// Template registration walks this list, so a new region needs an entry here as well as a case in
// Recipes.
const std::array<CityAnbient, 3> kRegions{CityAnbient::desert, CityAnbient::florest,
                                          CityAnbient::snow};

// A small deterministic generator for planting.
class Scatter {
  public:
    explicit Scatter(uint32_t seed) : state_(seed * 2246822519u + 374761393u) {}
    float Next() {
        // The unsigned state wraps at 32 bits, which is well defined, so a seed gives the same
        // sequence on every run.
        state_ = state_ * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly; the largest, 16777215 / 16777216, stays below 1, so
        // the result is in [0, 1).
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }

  private:
    uint32_t state_;
};

}  // namespace

std::span<const SceneryItem> SceneryItems(CityAnbient region) {
    // Filled once per region and never changed after that. Map nodes stay put when another region
    // is added, so spans handed out earlier remain valid.
    static std::map<CityAnbient, std::vector<SceneryItem>> items;
    auto& list = items[region];
    if (list.empty())
        for (const Recipe& recipe : Recipes(region))
            list.push_back(recipe.item);
    return list;
}

std::shared_ptr<engine::Mesh> SceneryMesh(CityAnbient region, std::string_view name) {
    // Keyed by the full path, region included, so equal names in two regions would still get
    // separate meshes.
    static std::map<std::string, std::shared_ptr<engine::Mesh>, std::less<>> cache;
    std::string path = SceneryTemplatePath(region, name);
    if (auto it = cache.find(path); it != cache.end())
        return it->second;
    const Recipe* recipe = FindRecipe(region, name);
    // Returns before the cache is written, so unknown names leave no empty entry behind.
    if (!recipe)
        return nullptr;
    MeshKit kit;
    recipe->build(kit);
    return cache[path] = kit.Build(path);
}

engine::Material SceneryMaterial() {
    engine::Material m;
    m.useVertexColor = true;
    m.smoothness = 0.08f;
    return m;
}

std::string SceneryTemplatePath(CityAnbient region, std::string_view name) {
    return "Scenery/" + ToString(region) + "/" + std::string(name);
}

void RegisterSceneryTemplates() {
    for (CityAnbient region : kRegions)
        for (const Recipe& recipe : Recipes(region))
            engine::Templates::Register(
                SceneryTemplatePath(region, recipe.item.name),
                [region, name = recipe.item.name](engine::GameObject& root) {
                    // The mesh is asked for when the builder runs, not when it is registered. The
                    // captured name is a view of a string literal, so it outlives the table loop.
                    root.AddComponent<engine::MeshRenderer>(SceneryMesh(region, name),
                                                            SceneryMaterial());
                });
}

engine::Transform& AddSceneryPatch(engine::Transform* parent, CityAnbient region,
                                   const Vector3& centre, float radius, int count, uint32_t seed) {
    engine::GameObject& patch = *engine::CreateGameObject("Scenery", parent);
    std::span<const SceneryItem> items = SceneryItems(region);
    // Runs parallel to items: renderers[k] draws items[k]. Every item gets a renderer, even if
    // none of it is planted.
    std::vector<engine::InstancedMeshRenderer*> renderers;
    float total = 0;
    for (const SceneryItem& item : items) {
        auto* r = engine::CreateGameObject(std::string(item.name), &patch.transform())
                      ->AddComponent<engine::InstancedMeshRenderer>();
        r->mesh = SceneryMesh(region, item.name);
        r->material = SceneryMaterial();
        renderers.push_back(r);
        total += item.weight;
    }
    Scatter dice(seed);
    // Each pass draws five numbers in a fixed order: item, angle, distance, size, turn. Adding or
    // moving a draw changes every patch grown from an existing seed.
    for (int i = 0; i < count; ++i) {
        float pick = dice.Next() * total;
        size_t k = 0;
        // Walks down the weights until the pick falls inside one. In the desert the total is 10.5;
        // a draw of 0.6 gives 6.3, less 4 for Shrub is 2.3, less 2 for Saguaro is 0.3, which lands
        // in SmallSaguaro. Stopping at the last item keeps k in range if rounding leaves a
        // remainder.
        while (k + 1 < items.size() && pick >= items[k].weight)
            pick -= items[k++].weight;
        // Uniform over the disc: the square root spreads the spots evenly.
        float angle = dice.Next() * 6.2831853f, distance = std::sqrt(dice.Next()) * radius;
        Vector3 at = centre + Vector3{std::cos(angle) * distance, 0, std::sin(angle) * distance};
        // From 0.8 to about 1.25 times the modelled size, the same on all axes.
        float size = 0.8f + 0.45f * dice.Next();
        renderers[k]->matrices.push_back(engine::Matrix4x4::TRS(
            at, engine::Quaternion::Euler(0, dice.Next() * 360, 0), Vector3::one * size));
    }
    // Marked once per renderer, after its last matrix has been added.
    for (auto* r : renderers)
        r->MarkModified();
    return patch.transform();
}

}  // namespace railmoor::scenery
