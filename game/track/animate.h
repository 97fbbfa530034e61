#pragma once
// Rod-and-wheel linkage of the steam locomotives, animated in code each physics step: a master
// wheel turns and its slave wheels copy it, rods follow pivots along chosen axes, aim at other
// pivots or take their rotation.
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace railmoor {

class Animate : public engine::Component {
  public:
    float speed = 0;  // degrees per second about the wheel's local left axis
    bool isMasterWheel = false;
    std::vector<engine::Transform*> listOfSlaves;
    engine::Transform* pivot = nullptr;
    engine::Transform* slavePivot = nullptr;

    // A master wheel turns and hands its world rotation to its slaves; the slave pivot always
    // takes the pivot's world position.
    void FixedUpdate() override;
};

class AnimateAxis : public engine::Component {
  public:
    engine::Vector3 axisToAnimate;
    engine::Transform* pivot = nullptr;
    engine::Transform* slavePivot = nullptr;
    bool global = true;  // world positions, else local ones
    engine::Vector3 startPosition, slaveStartPosition;

    void Start() override;
    // The slave moves from its start by the pivot's motion, scaled axis by axis.
    void FixedUpdate() override;
};

class AnimateLookAt : public engine::Component {
  public:
    engine::Transform* pivotLookAt = nullptr;
    bool defaultOne = true;

    // Aims the forward axis at the pivot; the other way keeps the up direction that the
    // pivot's rotation gives the own forward axis.
    void FixedUpdate() override;
};

class AnimateTransmitRotation : public engine::Component {
  public:
    engine::Vector3 axisOffset;  // no behaviour reads it
    engine::Transform* pivot = nullptr;
    engine::Transform* slavePivot = nullptr;

    void FixedUpdate() override;
};

}  // namespace railmoor
