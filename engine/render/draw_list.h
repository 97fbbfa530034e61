#pragma once
// What one camera (or the sun's shadow view) draws this frame: the renderers, instance cells
// and terrain chunks inside its view volume, opaque ones front to back and transparent ones
// back to front, each with the point and spot lights that reach it.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/render/frustum.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class InstancedMeshRenderer;

inline constexpr int kMaxLightsPerDraw = 8;

// A point or spot light as the shaders take it.
struct LightData {
    LightType type = LightType::Point;
    Vector3 position;
    Vector3 direction;  // spot: where it shines
    Color color;        // times intensity
    float range = 10;
    float spotAngle = 30;
};

struct DrawItem {
    const std::shared_ptr<Mesh>* mesh = nullptr;  // owned by the renderer component
    const Material* material = nullptr;
    Matrix4x4 model;
    Bounds bounds;                                     // world
    float distance = 0;                                // camera to the nearest point of the bounds
    const InstancedMeshRenderer* instances = nullptr;  // with the run of copies to draw
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
    std::array<int16_t, kMaxLightsPerDraw> lights{};  // indices into DrawList::lights
    int lightCount = 0;
};

struct DrawList {
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
    std::vector<LightData> lights;
    int culled = 0;

    void Clear();
    size_t size() const { return opaque.size() + transparent.size(); }
};

enum class DrawPurpose { Camera, Shadows };

// Refills `out` from every enabled renderer and, for a camera, the enabled point and spot
// lights. For shadows only casters are kept and no lights are assigned; terrain detail is
// still chosen from `viewer`, the camera's position, as are the instanced scenery's far levels.
// Whatever lies wholly farther than `reach` from `viewer` is left out as well.
void CollectDrawItems(const Frustum& frustum, const Vector3& viewer, DrawPurpose purpose,
                      DrawList& out, float reach = std::numeric_limits<float>::infinity());
// Up to kMaxLightsPerDraw lights whose range reaches the box, nearest first.
int SelectLights(const Bounds& bounds, const std::vector<LightData>& lights,
                 std::array<int16_t, kMaxLightsPerDraw>& chosen);

// Distance from a point to the nearest point of a box (0 inside).
float DistanceToBounds(const Vector3& point, const Bounds& bounds);

}  // namespace engine
