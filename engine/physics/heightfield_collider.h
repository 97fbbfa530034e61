#pragma once
// Static terrain: a grid of heights in metres. Sample (x, z) lies at local
// (x * cellSize.x, height, z * cellSize.y), so the grid starts at the object's origin and grows
// along +x and +z; the object's scale applies on top.
#include <vector>

#include "engine/math/vector2.h"
#include "engine/physics/collider.h"

namespace engine {

class HeightfieldCollider : public Collider {
  public:
    HeightfieldCollider();
    ~HeightfieldCollider() override;

    // heights[z * samplesX + x]; at least 2 x 2 samples, else the grid is refused (logged).
    void SetHeights(int samplesX, int samplesZ, std::vector<float> heights, Vector2 cellSize);
    // Cheap while the new height stays between the lowest and highest sample the shape was made
    // with; otherwise the shape is made again.
    void SetHeight(int x, int z, float height);
    float GetHeight(int x, int z) const;

    int samplesX() const { return samples_x_; }
    int samplesZ() const { return samples_z_; }
    Vector2 cellSize() const { return cell_size_; }

  protected:
    std::unique_ptr<btCollisionShape> CreateShape(const Vector3& scale) override;
    Vector3 ShapeOrigin() const override;
    bool CanMoveWithBody() const override { return false; }

  private:
    size_t IndexOf(int x, int z) const;

    int samples_x_ = 0, samples_z_ = 0;
    std::vector<float> heights_;  // the built shape reads these in place
    Vector2 cell_size_ = Vector2::one;
    float built_min_ = 0, built_max_ = 0;
};

}  // namespace engine
