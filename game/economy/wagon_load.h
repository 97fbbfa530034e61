#pragma once
// The visible load a loading scene leaves on a wagon car (a heap of coal, a stack of logs, a
// crate): the object carries this mark, so a delivery removes exactly that object and never a
// part of the wagon itself.
#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace railmoor {

class WagonLoad : public engine::Component {
  public:
    bool WantsFixedUpdate() const override { return false; }
};

// Whether the car carries a visible load.
bool HasWagonLoad(const engine::GameObject& car);
// Destroys the car's visible loads, if it has any.
void RemoveWagonLoad(engine::GameObject& car);

}  // namespace railmoor
