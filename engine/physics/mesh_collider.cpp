/*
 * Checks and stores an indexed triangle mesh, then builds a static Bullet shape from a scaled copy
 * of it. SetMesh fills the arrays and asks for a rebuild; CreateShape derives scaled_ and mesh_,
 * which the shape goes on reading afterwards.
 */
#include "engine/physics/mesh_collider.h"

#include <btBulletDynamicsCommon.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

MeshCollider::MeshCollider() = default;

MeshCollider::~MeshCollider() {
    LeaveWorld();
}

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    bool valid = triangles.size() % 3 == 0;
    // One bad index refuses the whole mesh: three vertices allow only 0 to 2. An empty list passes
    // and yields an empty shape.
    for (int index : triangles)
        valid = valid && index >= 0 && static_cast<size_t>(index) < vertices.size();
    if (!valid) {
        log::Error("MeshCollider on '" + gameObject().name() +
                   "': triangle indices do not fit the " + std::to_string(vertices.size()) +
                   " vertices");
        vertices.clear();
        triangles.clear();
    }
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    RebuildShape();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const Vector3& scale) {
    if (triangles_.empty())
        return std::make_unique<btEmptyShape>();
    scaled_.clear();
    scaled_.reserve(vertices_.size() * 3);
    for (const Vector3& v : vertices_) {
        Vector3 s = Vector3::Scale(v, scale);
        scaled_.insert(scaled_.end(), {s.x, s.y, s.z});
    }
    // Bullet keeps pointers into triangles_ and scaled_ rather than copies, so both must stay
    // unchanged while the shape is in use.
    mesh_ = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(triangles_.size() / 3), triangles_.data(),
        3 * static_cast<int>(sizeof(int)), static_cast<int>(vertices_.size()), scaled_.data(),
        3 * static_cast<int>(sizeof(float)));
    return std::make_unique<btBvhTriangleMeshShape>(mesh_.get(), true);
}

}  // namespace engine
