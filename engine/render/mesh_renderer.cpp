/*
 * Places a mesh in the world by its object's transform and works out the box around it. The box
 * helper takes any matrix, so copies placed by their own matrices can use it too.
 */
#include "engine/render/mesh_renderer.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/registry.h"

namespace engine {

Matrix4x4 LocalToWorld(const Transform& transform) {
    return Matrix4x4::TRS(transform.position(), transform.rotation(), transform.lossyScale());
}

Bounds TransformBounds(const Bounds& local, const Matrix4x4& matrix) {
    // Each world extent is the sum of the local extents through the matrix's absolute values.
    Vector3 centre = matrix.MultiplyPoint(local.center);
    Vector3 extents;
    // Absolute values keep terms of opposite sign from cancelling. Extents (3, 1, 1) turned 90
    // degrees about y become (1, 1, 3).
    for (int row = 0; row < 3; ++row) {
        float e = 0;
        for (int col = 0; col < 3; ++col)
            e += std::fabs(matrix(row, col)) * local.extents[col];
        extents[row] = e;
    }
    return Bounds{centre, extents};
}

Matrix4x4 MeshRenderer::localToWorldMatrix() const {
    return LocalToWorld(transform());
}

Bounds MeshRenderer::worldBounds() const {
    // Without a mesh the box shrinks to the object's position.
    if (!mesh)
        return Bounds{transform().position(), Vector3::zero};
    return TransformBounds(mesh->bounds, localToWorldMatrix());
}

const std::vector<MeshRenderer*>& MeshRenderer::allRenderers() {
    return Registry<MeshRenderer>::All();
}
void MeshRenderer::OnEnable() {
    Registry<MeshRenderer>::Add(this);
}
void MeshRenderer::OnDisable() {
    Registry<MeshRenderer>::Remove(this);
}

}  // namespace engine
