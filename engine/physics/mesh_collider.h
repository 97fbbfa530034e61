#pragma once
// A static triangle mesh in the object's local frame (scaled with the object): track beds,
// buildings, boundary walls. It never moves with a body, and its triangles collide from both sides.
#include <vector>

#include "engine/physics/collider.h"

class btTriangleIndexVertexArray;

namespace engine {

class MeshCollider : public Collider {
  public:
    MeshCollider();
    ~MeshCollider() override;

    // `triangles` holds three vertex indices per triangle. A mesh with an index out of range is
    // refused (logged) and the collider stays empty.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
    Vector3 ShapeOrigin() const override { return Vector3::zero; }
    bool CanMoveWithBody() const override { return false; }

  private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    // What the built shape reads: vertices with the scale applied, and Bullet's view of them.
    std::vector<float> scaled_;
    std::unique_ptr<btTriangleIndexVertexArray> mesh_;
};

}  // namespace engine
