#pragma once
// Draws a shared mesh with a material at its object's transform.
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/bounds.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/far_level.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class MeshRenderer : public Component {
  public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh_, Material material_)
        : mesh(std::move(mesh_)), material(std::move(material_)) {}

    std::shared_ptr<Mesh> mesh;
    std::vector<FarLevel> farLevels;  // drawn instead of `mesh` from their distances on
    Material material;
    bool castShadows = true;

    // The mesh to draw when the renderer's nearest point is `distance` metres from the viewer,
    // the level boundaries multiplied by `detail`.
    const std::shared_ptr<Mesh>& MeshAt(float distance, float detail) const {
        return MeshAtDistance(mesh, farLevels, distance, detail);
    }

    Matrix4x4 localToWorldMatrix() const;
    // The mesh's bounds carried into world space (the box around the turned box).
    Bounds worldBounds() const;

    // Every enabled renderer, in the order they were enabled.
    static const std::vector<MeshRenderer*>& allRenderers();
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFixedUpdate() const override { return false; }
};

// The world box around a local box moved by `matrix`.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix);
// The transform's placement as a matrix (position, rotation, lossy scale).
Matrix4x4 LocalToWorld(const Transform& transform);

}  // namespace engine
