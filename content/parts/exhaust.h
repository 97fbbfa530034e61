#pragma once
// The smoke of an engine: one emitter "Smoke" at the chimney of a steam engine or the exhaust
// stack of a diesel. The locomotive finds it and sets its emission by speed.
#include "engine/math/vector3.h"

namespace engine {
class ParticleSystem;
}

namespace railmoor::parts {

class VehicleParts;

enum class ExhaustKind { Coal, Diesel };

engine::ParticleSystem& AddSmoke(VehicleParts& vehicle, const engine::Vector3& position,
                                 ExhaustKind kind);

}  // namespace railmoor::parts
