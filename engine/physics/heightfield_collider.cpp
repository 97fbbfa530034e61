/*
 * Gives Bullet a grid of heights as a terrain shape that reads heights_ in place. SetHeights
 * replaces the grid and remakes the shape, while SetHeight writes one sample and remakes the shape
 * only if the height leaves the range CreateShape recorded. ShapeOrigin uses that same range, so
 * it matches the shape built last.
 */
#include "engine/physics/heightfield_collider.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

HeightfieldCollider::HeightfieldCollider() = default;

// Leaves while heights_ still exists; by the time the base destructor runs, the samples the shape
// reads are gone.
HeightfieldCollider::~HeightfieldCollider() {
    LeaveWorld();
}

void HeightfieldCollider::SetHeights(int samplesX, int samplesZ, std::vector<float> heights,
                                     Vector2 cellSize) {
    // The casts come before the product so that a large grid cannot overflow int. A refused grid
    // also discards the previous one, leaving 0 x 0 samples.
    if (samplesX < 2 || samplesZ < 2 ||
        heights.size() != static_cast<size_t>(samplesX) * static_cast<size_t>(samplesZ)) {
        log::Error("HeightfieldCollider on '" + gameObject().name() +
                   "': " + std::to_string(heights.size()) + " heights do not make a " +
                   std::to_string(samplesX) + " x " + std::to_string(samplesZ) + " grid");
        samplesX = samplesZ = 0;
        heights.clear();
    }
    samples_x_ = samplesX;
    samples_z_ = samplesZ;
    heights_ = std::move(heights);
    cell_size_ = cellSize;
    RebuildShape();
}

// With 5 samples along x, sample (2, 3) is at 3 * 5 + 2 = 17.
size_t HeightfieldCollider::IndexOf(int x, int z) const {
    return static_cast<size_t>(z) * static_cast<size_t>(samples_x_) + static_cast<size_t>(x);
}

void HeightfieldCollider::SetHeight(int x, int z, float height) {
    if (x < 0 || z < 0 || x >= samples_x_ || z >= samples_z_)
        return;
    heights_[IndexOf(x, z)] = height;
    // For a shape built over 0 to 10, a height of 7 is only written, while 12 forces a rebuild.
    if (height < built_min_ || height > built_max_)
        RebuildShape();
}

float HeightfieldCollider::GetHeight(int x, int z) const {
    if (x < 0 || z < 0 || x >= samples_x_ || z >= samples_z_)
        return 0;
    return heights_[IndexOf(x, z)];
}

std::unique_ptr<btCollisionShape> HeightfieldCollider::CreateShape(const Vector3& scale) {
    if (heights_.empty())
        return std::make_unique<btEmptyShape>();
    auto [lowest, highest] = std::minmax_element(heights_.begin(), heights_.end());
    built_min_ = *lowest;
    built_max_ = *highest;
    auto shape = std::make_unique<btHeightfieldTerrainShape>(
        samples_x_, samples_z_, heights_.data(), built_min_, built_max_, 1, false);
    shape->setLocalScaling(btVector3(std::fabs(cell_size_.x * scale.x), std::fabs(scale.y),
                                     std::fabs(cell_size_.y * scale.z)));
    return shape;
}

// Bullet centres a heightfield on the middle of its bounds.
Vector3 HeightfieldCollider::ShapeOrigin() const {
    if (heights_.empty())
        return Vector3::zero;
    // Five samples 2 m apart span four cells, so the middle is at 0.5 * 4 * 2 = 4 m, before the
    // object's scale.
    return {0.5f * static_cast<float>(samples_x_ - 1) * cell_size_.x,
            0.5f * (built_min_ + built_max_),
            0.5f * static_cast<float>(samples_z_ - 1) * cell_size_.y};
}

}  // namespace engine
