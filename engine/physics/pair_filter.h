#pragma once
// Decides which collision objects Bullet pairs at all: the layer matrix, parts of one body, and
// pairs with nothing to solve or report (static with static, kinematic or static with kinematic
// unless a trigger is involved).
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>

namespace engine {

class LayerMatrix {
  public:
    void SetIgnored(int a, int b, bool ignore);
    bool Ignored(int a, int b) const;

  private:
    std::array<uint32_t, 32> ignored_{};  // row a, bit b
};

class PairFilter final : public btOverlapFilterCallback {
  public:
    explicit PairFilter(const LayerMatrix& layers) : layers_(&layers) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    bool ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const;

  private:
    const LayerMatrix* layers_;
};

}  // namespace engine
