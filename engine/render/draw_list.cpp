/*
 * Builds the list of what one view draws. CollectDrawItems gathers the lights first, then walks
 * mesh renderers, instance cells and terrain chunks, drops those outside the frustum or the reach,
 * and passes the rest to Place, which measures, lights and files them. Both lists are sorted at
 * the end. Items hold pointers to the renderers' meshes and materials, so a list is good only
 * while those stay in place.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/quality_settings.h"
#include "engine/render/terrain_renderer.h"

namespace engine {
namespace {

// Expects the item's bounds and material to be set. Takes the item by reference to fill in its
// distance and lights, then copies it into the opaque or transparent list.
void Place(DrawItem& item, const Vector3& viewer, DrawPurpose purpose,
           const std::vector<LightData>& lights, DrawList& out) {
    item.distance = DistanceToBounds(viewer, item.bounds);
    if (purpose == DrawPurpose::Camera)
        item.lightCount = SelectLights(item.bounds, lights, item.lights);
    if (item.material->transparent())
        out.transparent.push_back(item);
    else
        out.opaque.push_back(item);
}

void CollectLights(std::vector<LightData>& out) {
    for (const Light* light : Light::allLights()) {
        // Directional lights have no range to test against a box, so they stay out of the per-item
        // selection.
        if (light->type == LightType::Directional || light->intensity <= 0)
            continue;
        const Transform& t = light->transform();
        out.push_back({light->type, t.position(), t.forward(), light->color * light->intensity,
                       light->range, light->spotAngle});
    }
}

}  // namespace

void DrawList::Clear() {
    opaque.clear();
    transparent.clear();
    lights.clear();
    culled = 0;
}

float DistanceToBounds(const Vector3& point, const Bounds& bounds) {
    Vector3 lo = bounds.Min(), hi = bounds.Max();
    // Clamps the point into the box on each axis. For a box from 0 to 2, a coordinate of 5 becomes
    // 2 and one of 1 stays, so a point inside has distance 0.
    Vector3 nearest = Vector3::Max(lo, Vector3::Min(point, hi));
    return Vector3::Distance(point, nearest);
}

// Fills the first slots of `chosen` with indices into `lights` and returns how many; slots past
// that count are left as they were.
int SelectLights(const Bounds& bounds, const std::vector<LightData>& lights,
                 std::array<int16_t, kMaxLightsPerDraw>& chosen) {
    // Keeps the nearest few by insertion: the lists are short.
    std::array<float, kMaxLightsPerDraw> gap{};
    int count = 0;
    // Indices are stored as int16_t, so the loop stops before they could overflow.
    for (size_t i = 0; i < lights.size() && i < 0x7fff; ++i) {
        float d = DistanceToBounds(lights[i].position, bounds);
        // A light that only just touches the box adds nothing, and one of range 0 is never chosen.
        if (d >= lights[i].range)
            continue;
        int at = count;
        // Finds the slot that keeps `gap` ascending. With gaps 1 and 4, a light at 3 moves from
        // slot 2 to slot 1, and the 4 shifts up to slot 2. Equal gaps keep the earlier light
        // first.
        while (at > 0 && gap[static_cast<size_t>(at - 1)] > d)
            --at;
        // Happens only when all slots are taken by lights at least as near.
        if (at >= kMaxLightsPerDraw)
            continue;
        // When the list is full, shifting starts at the last slot and overwrites the farthest
        // light kept so far.
        int last = std::min(count, kMaxLightsPerDraw - 1);
        for (int k = last; k > at; --k) {
            gap[static_cast<size_t>(k)] = gap[static_cast<size_t>(k - 1)];
            chosen[static_cast<size_t>(k)] = chosen[static_cast<size_t>(k - 1)];
        }
        gap[static_cast<size_t>(at)] = d;
        chosen[static_cast<size_t>(at)] = static_cast<int16_t>(i);
        count = std::min(count + 1, kMaxLightsPerDraw);
    }
    return count;
}

void CollectDrawItems(const Frustum& frustum, const Vector3& viewer, DrawPurpose purpose,
                      DrawList& out, float reach) {
    bool shadows = purpose == DrawPurpose::Shadows;
    out.Clear();
    const float detail = QualitySettings::current().terrainDetail;
    // What lies wholly beyond `reach` (shadow casters far from the viewer) is not drawn.
    auto Beyond = [&](const Bounds& bounds) { return DistanceToBounds(viewer, bounds) > reach; };
    // Must come before the first Place, which picks from this list; for shadows the list stays
    // empty.
    if (!shadows)
        CollectLights(out.lights);
    for (const MeshRenderer* r : MeshRenderer::allRenderers()) {
        if (!r->mesh || (shadows && !r->castShadows))
            continue;
        DrawItem item;
        item.model = r->localToWorldMatrix();
        item.bounds = TransformBounds(r->mesh->bounds, item.model);
        if (!frustum.Intersects(item.bounds) || Beyond(item.bounds)) {
            ++out.culled;
            continue;
        }
        // The level follows the nearest point of the bounds, not the centre, so a large object
        // close by keeps its detail.
        item.mesh = &r->MeshAt(DistanceToBounds(viewer, item.bounds), detail);
        item.material = &r->material;
        Place(item, viewer, purpose, out.lights, out);
    }
    for (const InstancedMeshRenderer* r : InstancedMeshRenderer::allRenderers()) {
        if (!r->mesh || (shadows && !r->castShadows))
            continue;
        Matrix4x4 model = LocalToWorld(r->transform());
        // Cells are culled one by one, so a renderer whose copies are spread widely draws just the
        // runs in view. All cells share its model matrix, and `firstInstance` and `instanceCount`
        // pick the run.
        for (const InstancedMeshRenderer::Cell& cell : r->cells()) {
            DrawItem item;
            item.model = model;
            item.bounds = TransformBounds(cell.bounds, model);
            if (!frustum.Intersects(item.bounds) || Beyond(item.bounds)) {
                ++out.culled;
                continue;
            }
            item.mesh = &r->MeshAt(DistanceToBounds(viewer, item.bounds), detail);
            item.material = &r->material;
            item.instances = r;
            item.firstInstance = cell.first;
            item.instanceCount = cell.count;
            Place(item, viewer, purpose, out.lights, out);
        }
    }
    for (TerrainRenderer* terrain : TerrainRenderer::allTerrains()) {
        if (shadows && !terrain->castShadows)
            continue;
        Matrix4x4 model = LocalToWorld(terrain->transform());
        for (int chunk = 0; chunk < terrain->chunkCount(); ++chunk) {
            DrawItem item;
            item.model = model;
            item.bounds = TransformBounds(terrain->ChunkBounds(chunk), model);
            if (!frustum.Intersects(item.bounds) || Beyond(item.bounds)) {
                ++out.culled;
                continue;
            }
            // Each chunk picks its own level, so one terrain can mix fine chunks nearby with
            // coarse ones far away.
            int lod = terrain->LodForDistance(DistanceToBounds(viewer, item.bounds));
            item.mesh = &terrain->ChunkMesh(chunk, lod);
            item.material = &terrain->material;
            Place(item, viewer, purpose, out.lights, out);
        }
    }
    // Near first lets the depth test reject hidden pixels early.
    std::sort(out.opaque.begin(), out.opaque.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance < b.distance; });
    // Blending needs what lies behind to be drawn already, hence far first. Items at equal
    // distance come in no set order.
    std::sort(out.transparent.begin(), out.transparent.end(),
              [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
}

}  // namespace engine
